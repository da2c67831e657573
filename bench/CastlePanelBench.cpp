// The task track's main panel over its 15-row track: one frame of the panel's own work, whose
// every third frame shows each reached row's VIP glow while it lies on screen, measured as the
// frame loop's stage runs it. Target: median under 0.03 ms.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PassTrack.h"
#include "core/RecordOf.h"
#include "core/data/CastleData.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastlePanel.h"

namespace {

void BM_CastlePanelFrameWithTheGlowCheck(benchmark::State& state) {
    bench::BenchCanvas session;
    game::CastleData& castle = game::RecordOf(game::Player().CastleData);
    castle.IsGuide = false;
    castle.Count = game::PassTrack::Sum(game::CastleEvent::Track(), 9);
    castle.Last = castle.Count;
    session.mgr->ShowCastlePanel(nullptr);
    session.loop->RunFrames(60);  // past the slide-in
    auto* panel = dynamic_cast<game::CastlePanel*>(session.mgr->GetPanel("CastlePanel"));
    if (!panel || panel->List.size() != 15) {
        state.SkipWithError("the main panel did not open with 15 rows");
        return;
    }
    for (auto _ : state) panel->Update();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_CastlePanelFrameWithTheGlowCheck)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
