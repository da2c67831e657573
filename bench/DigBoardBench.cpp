// One frame of the Garden board at level 13: 64 tiles over ten animal pictures, the strip and the
// track of 14 levels showing, with the countdown running.
// Target: median under 0.03 ms (1/550 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/data/GardenData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigModule.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRow.h"
#include "hud/EventButtons.h"

namespace {

void BM_GardenBoardFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    game::DigModule::ConnectInterface(*scene.hud);
    scene.hud->eventButtons().Button(1030)->SetActive(true);
    const game::DigRow& garden = game::DigRow::Garden();
    game::GardenData& data = game::DigEvent::Data(garden);
    data.IsGuide = false;
    data.Level = 13;
    data.Count = 100;
    data.Animal = {3, 3, 3, 3, 3, 3, 7, 7, 7, 9};
    data.AnimalCode = {2, 3, 31, 35, 40, 46, 8, 33, 36, 5};
    scene.mgr->ShowGardenPanel();
    loop.RunFor(1);
    auto* board = dynamic_cast<game::DigPanel*>(scene.mgr->GetPanel(garden.Panel()));
    if (!board || !board->Content || board->Content->childCount() != 64) {
        state.SkipWithError("the level 13 board did not open with 64 tiles");
        return;
    }
    for (auto _ : state) loop.StepFixed();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_GardenBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
