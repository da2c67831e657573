// One game frame with the shop open (its close-button check, its countdown and every other
// stage), and one draw of the piece shop's six offers from the shipped merge table.
// Targets: medians under 0.05 ms per frame and under 50 µs per draw.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>

#include "app/EngineReset.h"
#include "app/FrameLoop.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "store/StoreState.h"
#include "ui/CanvasMgr.h"

namespace {

// Each benchmark call builds one of these on its stack and works inside it. It owns the frame
// loop, a temporary folder for the saved preferences and the merge tables. Canvas() hands out the
// address of those tables, so the session has to outlive everything that is built on its canvas.
class Session {
public:
    Session() : loop_(1767225600.0) {
        engine::Log::SetMinLevel(engine::LogLevel::Warning);
        app::ResetEngineServices();
        // The random suffix gives each session a folder of its own, so repetitions do not find one
        // another's preferences.
        dir_ = std::filesystem::temp_directory_path() / ("mergegame-bench-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        engine::Prefs::Open(dir_);
        game::PlayerDataManager::Reset();
        engine::RegisterUiComponents();
        game::InstallSubsystems();
        engine::Canvas::SetScreenSize({1080, 1920});
        tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string()));
    }
    ~Session() {
        // This body runs before the members are destroyed, so the engine services are reset while
        // the loop and the tables still exist. The preferences are closed before the folder
        // beneath them is deleted.
        app::ResetEngineServices();
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        std::filesystem::remove_all(dir_);
    }
    game::CanvasMgr* Canvas() {
        engine::Node* root = engine::Node::Create("Canvas");
        // The reference resolution equals the screen size set in the constructor.
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        auto* mgr = canvas->AddComponent<game::CanvasMgr>();
        mgr->SetGameDataMgr(&tables_);
        mgr->IsPlot = true;
        auto* hud = engine::Resources::Instantiate("panel/Interface", canvas)->AddComponent<game::Interface>();
        hud->SetCanvasMgr(mgr);
        return mgr;
    }
    app::FrameLoop& loop() { return loop_; }
    const game::GameDataMgr& tables() const { return tables_; }

private:
    app::FrameLoop loop_;
    std::filesystem::path dir_;
    game::GameDataMgr tables_;
};

void BM_FrameWithTheShopOpen(benchmark::State& state) {
    Session session;
    game::CanvasMgr* mgr = session.Canvas();
    // Written before the shop is opened, so that the opening already finds it false.
    game::RecordOf(game::Player().OperateData).firstStore = false;
    mgr->ShowStorePanel(false);
    session.loop().RunFrames(120);  // past the opening and the first countdown ticks
    for (auto _ : state) session.loop().RunFrames(1);
    // The library multiplies this value by the iterations and divides by the measured time, which
    // gives how many such frames fit into 1/60 s. At 0.05 ms per frame it reports about 333.
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_PieceShopDraw(benchmark::State& state) {
    Session session;
    // The tables were loaded by the constructor, so the timed loop holds only the draw. This
    // reference points into the session.
    const auto& items = session.tables().MergeItemInfoExcelData.items;
    // DoNotOptimize keeps the compiler from discarding the unused result and the work behind it.
    for (auto _ : state) benchmark::DoNotOptimize(game::StoreState::DrawPieces(items, {}));
}

}  // namespace

// Five repetitions are run and only their aggregates are printed; the median among them is the
// figure to hold against the target.
BENCHMARK(BM_FrameWithTheShopOpen)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_PieceShopDraw)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
