// A town frame during a plot: the dialogue panel typing a long line, three characters walking
// and the camera following one of them.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/FrameLoop.h"
#include "game/Game.h"
#include "core/GameDataMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/TableTextSource.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/Tweens.h"
#include "engine/UiComponents.h"
#include "engine/World.h"
#include "story/MissionFlow.h"
#include "story/MissionPlotEdit.h"
#include "story/StoryRegistry.h"
#include "town/CameraMgr.h"
#include "town/SceneMgr.h"
#include "town/TownBundles.h"
#include "town/TownHooks.h"
#include "town/TownRegistry.h"
#include "town/TownScene.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace {

// Tables() adds a row under this id and the plot's dialogue line asks for it by the same id, so
// the two must stay equal.
constexpr int kLongRow = 99001;
constexpr int kFrames = 1500;  // 25 s: the line types for 50 s, the walks last longer

// The tables are loaded on the first call only, so later repetitions reuse them and the extra row
// is added once. The static also outlives the scene, which keeps pointers to it.
game::GameDataMgr& Tables() {
    static game::GameDataMgr tables = [] {
        game::GameDataMgr data;
        data.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR));
        game::LanguageExcelItem line;
        line.Id = kLongRow;
        // The line must outlast the run: 3000 letters over 50 s is 60 a second, so the 1500 timed
        // frames end about halfway through it. A shorter text would leave the last frames with
        // nothing to type.
        line.English = std::string(3000, 'a');
        data.LanguageExcelData.items.push_back(line);
        return data;
    }();
    return tables;
}

// A walk of 80 units along x at a constant y. The three callers differ in y by 3, so the
// characters move side by side on parallel paths.
game::PlotWalkEdit Walk(game::CharacterType type, float y) {
    game::PlotWalkEdit walk;
    walk.Type = type;
    walk.Speed = 1;
    walk.StartPosition = {140, y, 0};
    walk.EndPosition = {220, y, 0};
    return walk;
}

// Builds the whole scene anew for each repetition and returns with the plot already playing. The
// caller's loop runs the warm-up frames here, outside the timed part.
void MakePlotScene(app::FrameLoop& loop) {
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    game::TownBundles::Reset();
    game::TownHooks::Reset();
    game::TownBundles::Get().downloadIndex = [] { return 13; };
    engine::Canvas::SetScreenSize({1080, 1920});
    engine::Camera::SetScreenSize(1080, 1920);
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* mgr = engine::Resources::Instantiate("panel/GameCanvas", root)->AddComponent<game::CanvasMgr>();
    mgr->SetGameDataMgr(&Tables());
    game::TownScene::Build();
    auto* director = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
    // The director is disabled before the first frame runs, and its two managers are assigned by
    // hand below. It shares the canvas manager's tables, so both find the added row.
    director->SetEnabled(false);
    director->canvasMgr = mgr;
    director->gameDataMgr = &Tables();
    game::MissionFlow* flow = game::MissionFlow::Install(*director);
    loop.RunFrames(1);
    game::CameraMgr::getInstance()->Init();

    game::PlotEdit step;
    step.IsDialogue = true;
    game::PlotDialogueEdit line;
    line.Type = game::CharacterType::Feier;
    line.IsLeft = true;
    line.LanguageId = kLongRow;
    step.Dialogue = {line};
    // Dialogue and walk are set on the same step, so the typing and the three walks load the same
    // frames instead of following one another.
    step.IsWalk = true;
    step.Walk = {Walk(game::CharacterType::Queen, 100), Walk(game::CharacterType::Feier, 103),
                 Walk(game::CharacterType::Jacob, 106)};
    // The camera's target has to be one of the walkers above, or the measured frames would have no
    // moving target to follow.
    step.Camera.Type = game::CharacterType::Queen;
    auto* plot = game::SceneMgr::getInstance()->EffectParent->AddChild("plot")->AddComponent<game::MissionPlotEdit>();
    // Each walker is also listed as a plot character at the start of its own walk; the Queen, for
    // example, stands at (140, 100, 0).
    for (const game::PlotWalkEdit& walk : step.Walk) plot->CharacterData.push_back({walk.Type, walk.StartPosition});
    plot->Begin = {step};
    // The flow gets its plot, the item id and the order type before BeginInit starts the step.
    flow->SetPlot(plot);
    director->PlotItemId = 8000;
    flow->PlotExecuteType = game::OrderType::Begin;
    plot->BeginInit();
    loop.RunFor(1.5);  // the camera has reached the Queen and the bars are in
}

void BM_PlotFrame(benchmark::State& state) {
    app::FrameLoop loop(1767225600.0);
    engine::Prefs::Open(std::filesystem::temp_directory_path() / "mergegame-plot-bench");
    MakePlotScene(loop);
    // Only the frame step is timed. The fixed iteration count keeps the library from choosing a
    // longer run that would go past the end of the typed line.
    for (auto _ : state) loop.StepFixed();
    // The rate multiplies 1/60 s by the iterations and divides by the time taken, giving how many
    // such frames fit in one 60 Hz frame: 0.1 ms a frame shows about 167.
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::World::Get().Clear();
    engine::Tweens::Clear();
    engine::Routines::Clear();
    game::TownBundles::Reset();
    game::TownHooks::Reset();
    engine::Prefs::Close();
}
BENCHMARK(BM_PlotFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
