// One frame of the dice board: its 24 cells with their rewards bobbing and five icons always in
// flight. Target: median under 0.1 ms (1/170 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <random>

#include "app/EngineReset.h"
#include "app/FrameLoop.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr int kFlying = 5;

// Five icons from the first cell to the dice counter; the last one's landing sends the next five.
void KeepFlying(game::MonopolyPanel& board) {
    const engine::Handle<game::MonopolyPanel> held = board.handle<game::MonopolyPanel>();
    game::MonopolyCells& cells = board.cells();
    cells.RewardAnimation(cells.FlightPoint(board.GridCell(1)), cells.FlightPoint(board.DiceIcon), "icon/dice_icon", 1,
                          kFlying, nullptr, [held] {
                              if (game::MonopolyPanel* b = held.get()) KeepFlying(*b);
                          });
}

void BM_MonopolyBoardFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::ResetEngineServices();
    app::FrameLoop loop(1767225600.0);
    const auto dir = std::filesystem::temp_directory_path() / ("mergegame-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(dir);
    engine::Prefs::Open(dir);
    game::PlayerDataManager::Reset();
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Canvas::SetScreenSize({1080, 1920});
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    auto* mgr = canvas->AddComponent<game::CanvasMgr>();
    mgr->IsPlot = true;
    auto* hud = engine::Resources::Instantiate("panel/Interface", canvas)->AddComponent<game::Interface>();
    hud->SetCanvasMgr(mgr);
    hud->MonopolyStage = game::ActivityStage::Ing;
    game::RecordOf(game::Player().MonopolyData).IsGuide = false;
    mgr->ShowMonopolyPanel();
    loop.RunFor(1);  // the opening is over; the rewards bob
    game::MonopolyPanel* board = game::MonopolyEvent::ShowingPanel(*mgr);
    if (!board) {
        state.SkipWithError("the dice board did not open");
    } else {
        KeepFlying(*board);
        loop.RunFor(0.5);
        for (auto _ : state) loop.StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    app::ResetEngineServices();
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    std::filesystem::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_MonopolyBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
