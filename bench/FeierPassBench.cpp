// One game frame with the season pass open while its vine fills row by row over a 30-level
// track (the tweens, the flowers, the scrolling rows and every other stage of the frame).
// Target: median under 0.2 ms per frame.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/RecordOf.h"
#include "store/season/FeierPassConfigs.h"
#include "store/season/FeierPassPanel.h"
#include "store/season/FeierPassRules.h"

namespace {

game::FeierPassConfigs ThirtyRows() {
    game::FeierPassConfigs track;
    for (int i = 0; i < 30; ++i)
        track.List.push_back({i + 1, 10, {{game::CommodityType::Gold, 0, 10}}, {{game::CommodityType::Diamond, 0, 5}}});
    return track;
}

void BM_FrameWhileThePassFillsItsVine(benchmark::State& state) {
    const game::FeierPassConfigs track = ThirtyRows();
    game::FeierPassConfigs::Override(&track);
    {
        bench::BenchCanvas session;
        auto& pass = game::RecordOf(game::Player().FeierPassData);
        auto fill = [&] {
            pass.Old = 0;
            pass.Count = game::FeierPassRules::AllCount(track.List) - 1;
            session.mgr->ShowFeierPassPanel();
            session.loop->RunFrames(60);  // past the opening and the kettle
        };
        fill();
        auto* panel = dynamic_cast<game::FeierPassPanel*>(session.mgr->GetPanel("FeierPassPanel"));
        for (auto _ : state) {
            session.loop->RunFrames(1);
            if (panel && panel->VineHeight() >= panel->TargetCount) {
                state.PauseTiming();
                panel->OnClickedCloseBtn();
                session.loop->RunFrames(60);
                fill();
                state.ResumeTiming();
            }
        }
        state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    }
    game::FeierPassConfigs::Override(nullptr);
}

}  // namespace

BENCHMARK(BM_FrameWhileThePassFillsItsVine)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
