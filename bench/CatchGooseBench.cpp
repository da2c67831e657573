// One frame of a CatchGoose round: 72 items on the pile under Bullet, a pull of +9.81 into the
// upside-down box, the clock running. Arg 0: the settled pile, as between taps; arg 1: every body
// woken before each frame, as after a Refresh. Target: median under 1 ms (1/16 of the 16.7 ms frame).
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
    loop.RunFor(3);  // the pile filled (72 frames) and settling
    game::CatchGoosePanel* round = game::CatchGooseEvent::ShowingRound(*scene.mgr);
    if (!round || !round->Pile() || round->Pile()->childCount() < game::CatchGoosePanel::kPileSize) {
        state.SkipWithError("no round with a full pile opened");
    } else {
        round->DownTimeCount = 1 << 20;  // the clock never runs out while measured
        const bool woken = state.range(0) == 1;
        for (auto _ : state) {
            if (woken) engine::Physics3D::Get().SetGravity({0, 9.81f, 0});
            loop.StepFixed();
        }
        state.counters["items"] = round->Pile()->childCount();
        state.counters["bodies"] = engine::Physics3D::Get().bodyCount();
        state.counters["awake"] = engine::Physics3D::Get().awakeCount();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_CatchGooseRoundFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
