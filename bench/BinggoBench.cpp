// One frame of the card's panel during a bingo on a 5 x 5 card: a full row flashing, the banner,
// the star in flight and the launcher's ball returning. Target: median under 0.1 ms (1/170 of
// the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchCanvas.h"
#include "core/data/BinggoData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/binggo/BinggoEvent.h"
#include "events/binggo/BinggoPanel.h"
#include "events/binggo/BinggoModule.h"
#include "hud/EventButtons.h"

namespace {

constexpr int kRetrigger = 90;  // frames between bingos, so one is always running

void BM_BinggoBingoFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    game::BinggoModule::ConnectInterface(*scene.hud);
    scene.hud->eventButtons().Button(1035)->SetActive(true);
    game::BinggoData& data = game::BinggoEvent::Data();
    data.IsGuide = false;
    data.Level = 2;
    data.Balls.assign(25, 0);
    data.Get = {0, 1, 2, 3, 4};
    data.CompleteCount = 1;
    data.Reward = {0};  // the stage is paid: the sequence ends without a reward list
    data.Remainder = 5;
    data.BallType = 0;
    scene.mgr->ShowBinggoPanel();
    loop.RunFor(1);
    game::BinggoPanel* panel = game::BinggoEvent::ShowingPanel(*scene.mgr);
    if (!panel) {
        state.SkipWithError("the card's panel did not open");
        return;
    }
    const std::vector<int> row{1, 0, 0, 0};
    const std::vector<int> main{0, 6, 12, 18, 24};
    const std::vector<int> anti{4, 8, 12, 16, 20};
    panel->BingoAnimation(2, 0, main, anti, row);
    loop.RunFor(0.5);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kRetrigger == 0) {
            state.PauseTiming();
            panel->BingoAnimation(2, 0, main, anti, row);
            state.ResumeTiming();
        }
        loop.StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_BinggoBingoFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
