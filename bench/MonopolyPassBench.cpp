// One frame of the dice event's pass panel while its line runs up the 30 shipped rows, a row
// refreshing at each stop. Target: median under 0.1 ms (1/170 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/monopoly/MonopolyConfigs.h"
#include "events/monopoly/MonopolyPassPanel.h"
#include "events/monopoly/MonopolyPassTrack.h"

namespace {

void BM_MonopolyPassFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);  // the bench loads no tables, so item icons log
    app::FrameLoop& loop = *scene.loop;
    scene.hud->MonopolyStage = game::ActivityStage::Ing;
    const auto& rows = game::MonopolyConfigs::Shipped().Vip;
    game::MonopolyData& data = game::RecordOf(game::Player().MonopolyData);
    data.Snow = game::MonopolyPassTrack(rows).PassCount();
    data.Snow_Old = 0;
    scene.mgr->ShowMonopolyPassPanel(nullptr);
    loop.RunFor(1);
    auto* pass = dynamic_cast<game::MonopolyPassPanel*>(scene.mgr->GetPanel(game::MonopolyPassPanel::kName));
    if (!pass || !pass->MiddleTop || pass->Distance.empty()) {
        state.SkipWithError("the pass panel did not open");
        return;
    }
    int runs = 0;
    for (auto _ : state) {
        // At the top the line goes back down and runs again, so every frame measured is a running one.
        if (pass->MiddleTop->sizeDelta().y >= pass->Distance.back()) {
            pass->MiddleTop->SetSizeDelta({48, 0});
            pass->StartAnimation();
            ++runs;
        }
        loop.StepFixed();
    }
    state.counters["rows"] = static_cast<double>(rows.size());
    state.counters["runs"] = runs;
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_MonopolyPassFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
