// One frame of the Magic board in its finish wave (the last hand-in's line marks, then every
// cell's clip, the curtains closing over the next board) and one frame of the Draw panel while a
// placed figure flies into its slot. Target: median under 0.05 ms each (0.3 % of the 16.7 ms
// frame), over the idle canvas's frame that BM_IdleCanvasFrame measures.
#include <benchmark/benchmark.h>

#include <any>
#include <vector>

#include "BenchCanvas.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/DrawData.h"
#include "core/data/MagicData.h"
#include "engine/Log.h"
#include "events/draw/DrawPanel.h"
#include "events/magic/MagicPanel.h"
#include "ui/CanvasMgr.h"

namespace {

void FullBoardButOne(game::MagicData& magic) {
    magic.Level = 0;
    magic.IsGuide = false;
    magic.IsEvent = false;
    magic.Items = std::vector<int>(25, 1213);
    magic.Complete.clear();
    for (int c = 0; c < 24; ++c) magic.Complete.push_back(c);
}

void BM_MagicFinishWaveFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    game::MagicData& magic = game::RecordOf(game::Player().MagicData);
    FullBoardButOne(magic);
    scene.mgr->ShowMagicPanel();
    loop.RunFor(0.5);
    auto* board = dynamic_cast<game::MagicPanel*>(scene.mgr->GetPanel("MagicPanel"));
    if (!board) {
        state.SkipWithError("the board did not open");
        return;
    }
    const auto handIn = [&] {
        FullBoardButOne(magic);
        magic.Complete.push_back(24);
        board->AnimationList = {4, 4, 1, -1};
        board->AnimationIndex = 24;
        board->IsFinishLineAnimationCount = true;
        board->StartAnimation();
    };
    handIn();
    int waves = 0;
    float since = 0;
    for (auto _ : state) {
        loop.StepFixed();
        since += 1.0f / 60.0f;
        // Line marks, the wave and the curtains take under three seconds.
        if (since > 3.0f) {
            state.PauseTiming();
            since = 0;
            ++waves;
            scene.mgr->HideTopMask();
            handIn();
            state.ResumeTiming();
        }
    }
    state.counters["waves"] = waves;
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_DrawFlightFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    game::DrawData& draw = game::RecordOf(game::Player().DrawData);
    draw.IsGuide = false;
    draw.Count = 1000000;
    draw.Random = {3, 0, 5, 1, 6};
    draw.List = {{{-1, -1, -1, -1, -1}}};
    scene.mgr->ShowDrawPanel();
    loop.RunFor(0.5);
    auto* panel = dynamic_cast<game::DrawPanel*>(scene.mgr->GetPanel("DrawPanel"));
    if (!panel) {
        state.SkipWithError("the panel did not open");
        return;
    }
    // One figure in flight at a time; the row is emptied again so no row ever fills.
    const auto place = [&] {
        draw.List.back().List = {-1, -1, -1, -1, -1};
        panel->SetColorContentStatus();
        panel->OnClickedColorBtn(0, 0);
    };
    place();
    int flights = 0;
    float since = 0;
    for (auto _ : state) {
        loop.StepFixed();
        since += 1.0f / 60.0f;
        if (since > 0.75f) {
            state.PauseTiming();
            since = 0;
            ++flights;
            scene.mgr->HideTopMask();
            place();
            state.ResumeTiming();
        }
    }
    state.counters["flights"] = flights;
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

// The same canvas with no panel open: what every frame above pays before the event's own work.
void BM_IdleCanvasFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    for (auto _ : state) scene.loop->StepFixed();
}

}  // namespace

BENCHMARK(BM_IdleCanvasFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MagicFinishWaveFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DrawFlightFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
