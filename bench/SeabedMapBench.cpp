// The dive's map while the diver swims from node to node: one frame of the panel's own work,
// the map layer and the diver moving and the parallax layers following. Small steps keep the
// arrivals (each paid and saved) as rare as a real walk makes them. Target: median under
// 0.05 ms.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/RecordOf.h"
#include "core/data/SeabedData.h"
#include "engine/Tweens.h"
#include "events/races/seabed/SeabedPanel.h"

namespace {

constexpr float kStep = 1.0f / 600.0f;

void BM_SeabedMapFrameWhileTheDiverWalks(benchmark::State& state) {
    bench::BenchCanvas session;
    game::SeabedData& dive = game::RecordOf(game::Player().SeabedData);
    dive.IsGuide = false;
    dive.Count = 100000;  // every node due: the walk goes on for the whole run
    session.mgr->ShowSeabedPanel();
    session.loop->RunFrames(30);
    auto* panel = dynamic_cast<game::SeabedPanel*>(session.mgr->GetPanel("SeabedPanel"));
    if (!panel || !panel->Walking()) {
        state.SkipWithError("the map did not open with the diver walking");
        return;
    }
    for (auto _ : state) {
        engine::Tweens::Tick(kStep, kStep);
        panel->Update();
    }
    if (!panel->Walking()) state.SkipWithError("the walk ended before the run did");
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_SeabedMapFrameWhileTheDiverWalks)->Unit(benchmark::kMicrosecond)->Iterations(5000)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
