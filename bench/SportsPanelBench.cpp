// One frame of the Sports pond while it plays a level change: the markers on the old pad, the
// water effect, the fall of four figures and the regroup, started again whenever the crossing
// lands, so every frame measured is an animating one. Target: median under 0.1 ms (0.6 % of the
// 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/SportsData.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "events/sports/SportsPanel.h"
#include "events/sports/SportsRules.h"
#include "ui/CanvasMgr.h"

namespace {

void BM_SportsLevelChangeFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    game::SportsData& sports = game::RecordOf(game::Player().SportsData);
    sports.Status = game::SportsStatus::Ing;
    sports.IsGuide = false;
    sports.TaskId = {1, 2, 3, 4, 5, 6};
    sports.Items = game::SportsRules::DrawContestants(0, 0, 4, 8, [](int min, int) { return min; });
    sports.Level = 2;
    sports.People = 80;
    scene.mgr->ShowSportsPanel(game::SportsPanelStatus::Animation);
    loop.RunFor(0.1);
    auto* pond = dynamic_cast<game::SportsPanel*>(scene.mgr->GetPanel("SportsPanel"));
    if (!pond) {
        state.SkipWithError("the pond did not open");
        return;
    }
    int crossings = 0;
    float since = 0;
    for (auto _ : state) {
        loop.StepFixed();
        since += 1.0f / 60.0f;
        // The whole crossing takes under four seconds; then the next one starts.
        if (since > 4.0f) {
            state.PauseTiming();
            since = 0;
            ++crossings;
            pond->Init(std::any(game::SportsPanelStatus::Animation));
            state.ResumeTiming();
        }
    }
    state.counters["crossings"] = crossings;
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_SportsLevelChangeFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
