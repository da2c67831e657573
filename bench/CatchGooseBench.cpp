// One frame of a CatchGoose round: 72 items on the pile under Bullet, a pull of +9.81 into the
// upside-down box, the clock running and one item in the bar flying.
// Target: median under 1 ms (1/16 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "engine/Physics3D.h"
#include "engine/Resources.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "town/TownScene.h"

namespace {

void BM_CatchGooseRoundFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    game::TownScene::Build();
    scene.mgr->ShowCatchGoosePanel();
    loop.RunFor(3);
    game::CatchGoosePanel* round = game::CatchGooseEvent::ShowingRound(*scene.mgr);
    if (!round || !round->Pile() || round->Pile()->childCount() < game::CatchGoosePanel::kPileSize) {
        state.SkipWithError("no round with a full pile opened");
    } else {
        round->DownTimeCount = 1 << 20;  // the clock never runs out while measured
        for (auto _ : state) loop.StepFixed();
        state.counters["items"] = round->Pile()->childCount();
        state.counters["bodies"] = engine::Physics3D::Get().bodyCount();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_CatchGooseRoundFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
