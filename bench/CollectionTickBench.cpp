// One HUD second of both collection events while they run: the stage, the button and its
// countdown, and the day plan's window checks. Target: median under 0.01 ms.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/RecordOf.h"
#include "core/schedule/HalloweenInfo.h"
#include "game/GameMgr.h"

namespace {

constexpr int kStart = 1'767'225'600;

void BM_CollectionEventsHudTick(benchmark::State& state) {
    bench::BenchCanvas session;
    game::GameMgr* director = game::GameMgr::getInstance();
    if (!director) {
        state.SkipWithError("no director");
        return;
    }
    for (game::HalloweenInfo* info : {director->HalloweenData.get(), director->ThanksgivingData.get()}) {
        info->Level = 1;
        info->Start = kStart;
        info->End = kStart + 16 * 86400;
    }
    for (auto* record : {&game::RecordOf(game::Player().HalloweenData), &game::RecordOf(game::Player().ThanksGivingData)})
        record->IsStart = false;
    // Day 5: the double window is open, so both window checks do their tests.
    int time = kStart + 5 * 86400 + 60;
    session.hud->UpdateEventTime(1007, time);
    session.hud->UpdateEventTime(1011, time);
    if (session.hud->HalloweenStage != game::ActivityStage::Ing) {
        state.SkipWithError("Halloween does not run");
        return;
    }
    for (auto _ : state) {
        ++time;
        session.hud->UpdateEventTime(1007, time);
        session.hud->UpdateEventTime(1011, time);
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_CollectionEventsHudTick)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
