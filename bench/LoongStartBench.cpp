// One frame of the Loong start panel while its level path builds: one node made and styled a
// frame, the lives and time ticking. Target: median under 0.1 ms (1/170 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/AssetBundleMgr.h"
#include "core/PoolMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/panels/LoongStartPanel.h"

namespace {

// The path back to its template alone, so the next frames build it again.
void Restart(game::LoongStartPanel& start) {
    while (start.NodeParent->childCount() > 1) engine::Node::DestroyImmediate(start.NodeParent->GetChild(1));
    start.IsUpdate = true;
}

void BM_LoongStartPanelFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    game::AssetBundleMgr::getInstance().SetAssetBundle(
        game::AssetBundleType::Loong, engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles/loong"));
    app::FrameLoop& loop = *scene.loop;
    game::LoongEvent::Data().IsGuide = false;
    game::LoongEvent::Data().Level = 45;
    game::LoongEvent::Data().Reward = 44;
    scene.mgr->ShowLoongStartPanel();
    loop.RunFor(0.6);
    auto* start = dynamic_cast<game::LoongStartPanel*>(scene.mgr->GetPanel(game::LoongStartPanel::kName));
    if (!start || !start->NodeParent) {
        state.SkipWithError("no start panel opened");
    } else {
        Restart(*start);
        for (auto _ : state) {
            if (!start->IsUpdate) {
                state.PauseTiming();
                Restart(*start);
                state.ResumeTiming();
            }
            loop.StepFixed();
        }
        state.counters["nodes"] = start->NodeParent->childCount();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_LoongStartPanelFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
