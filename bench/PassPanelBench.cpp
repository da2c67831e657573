// One frame of a pass event's pass panel while it walks its track, row after row: the Fishing
// track's 15 rows, walked again from the start whenever the walk ends, so every frame measured
// is a walking one and two walks cover 30 rows. Target: median under 0.2 ms (1/80 of the
// 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/Activity.h"
#include "core/PassTrack.h"
#include "engine/Log.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassPanel.h"
#include "ui/EventOpeners.h"

namespace {

void BM_PassPanelWalkFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);  // the bench loads no tables, so item icons log
    app::FrameLoop& loop = *scene.loop;
    const game::PassEvent& fishing = *game::PassEvents::Find(Id(game::Activity::Fishing));
    game::PassRecord record = game::PassEvents::RecordOf(fishing);
    *record.New = game::PassTrack::Total(fishing.PassRows());
    *record.Old = 0;
    game::EventOpeners::Open(*scene.mgr, "Show" + game::PassPanel::NameOf(fishing), {}, nullptr);
    loop.RunFor(0.5);
    auto* pass = dynamic_cast<game::PassPanel*>(scene.mgr->GetPanel(game::PassPanel::NameOf(fishing)));
    if (!pass || pass->Now < 1) {
        state.SkipWithError("the pass panel did not open");
        return;
    }
    int walks = 0;
    for (auto _ : state) {
        if (pass->Last == pass->Now) {
            pass->Last = 0;
            pass->PlayAnimation(0);
            ++walks;
        }
        loop.StepFixed();
    }
    state.counters["rows"] = pass->Rows();
    state.counters["walks"] = walks;
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_PassPanelWalkFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
