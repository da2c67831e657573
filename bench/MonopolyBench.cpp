// One frame of the dice board: its 24 cells with a reward bobbing on each and five icons always in
// flight. Target: median under 0.1 ms (1/170 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "events/monopoly/MonopolyRules.h"
#include "engine/Tweens.h"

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

// The shipped first stage floats 16 rewards (dice, battery and slot cells and the start draw
// their own); the frame measured floats one on every cell.
void FloatEveryCell(game::MonopolyPanel& board) {
    for (int cell = 1; cell <= game::MonopolyRules::kCells; ++cell) {
        engine::Node* at = board.GridCell(cell);
        engine::Node* item = at ? at->Find("item") : nullptr;
        if (!item || engine::Tweens::IsTweening(item)) continue;
        item->SetActive(true);
        engine::Node* shadow = at->Find("icon/shadow");
        if (shadow) shadow->SetActive(true);
        game::MonopolyCells::GridRewardItemLoopAnimation(item, shadow, 1.0f, true);
    }
}

// The cells whose floating reward is moving.
double Bobbing(const game::MonopolyPanel& board) {
    int n = 0;
    for (int cell = 1; cell <= game::MonopolyRules::kCells; ++cell) {
        const engine::Node* at = board.GridCell(cell);
        if (at && engine::Tweens::IsTweening(at->Find("item"))) ++n;
    }
    return n;
}

void BM_MonopolyBoardFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);  // the bench loads no tables, so item icons log
    app::FrameLoop& loop = *scene.loop;
    game::CanvasMgr* mgr = scene.mgr;
    scene.hud->MonopolyStage = game::ActivityStage::Ing;
    game::RecordOf(game::Player().MonopolyData).IsGuide = false;
    mgr->ShowMonopolyPanel();
    loop.RunFor(1);  // the opening is over; the rewards bob
    game::MonopolyPanel* board = game::MonopolyEvent::ShowingPanel(*mgr);
    if (!board) {
        state.SkipWithError("the dice board did not open");
    } else {
        FloatEveryCell(*board);
        KeepFlying(*board);
        loop.RunFor(0.5);
        for (auto _ : state) loop.StepFixed();
        state.counters["bobbing"] = Bobbing(*board);
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_MonopolyBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
