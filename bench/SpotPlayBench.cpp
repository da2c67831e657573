// The spot-the-difference play panel with seven found marks and a finger held on the lower
// picture: what its two handlers poll in a frame (target: median under 0.03 ms), and the whole
// frame around them for scale.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchCanvas.h"
#include "app/UiProbe.h"
#include "core/AssetBundleMgr.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/puzzles/spot/DifferentEvent.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/SpotEvent.h"

namespace {

constexpr int kMarks = 7;

enum class Measure { Handlers, Frame };

void Run(benchmark::State& state, Measure measure) {
    bench::BenchCanvas scene;
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    game::AssetBundleMgr::getInstance().SetAssetBundle(
        game::AssetBundleType::Different, engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles" / "different"));
    app::FrameLoop& loop = *scene.loop;
    game::RecordOf(game::Player().DifferentData).IsGuide = false;
    scene.mgr->ShowDifferentPanel();
    loop.RunFor(1.2);
    game::DifferentPanel* play = game::SpotEvent::ShowingPlay(*scene.mgr, game::SpotEvent::Different());
    if (!play || !play->EventScript[0] || !play->EventScript[1]) {
        state.SkipWithError("the play panel did not open");
    } else {
        for (int i = 0; i < kMarks; ++i)
            for (game::DifferentEvent* h : play->EventScript) h->CreateRightResult({-200 + 60 * i, 100}, {80, 80});
        // A finger held on the lower picture: both handlers read it every frame.
        app::UiProbe::PointerDown(play->Icon2->position().xy());
        loop.RunFrames(2);
        if (measure == Measure::Frame)
            for (auto _ : state) loop.StepFixed();
        else
            for (auto _ : state)
                for (game::DifferentEvent* h : play->EventScript) h->Update();
        state.counters["marks"] = play->Icon1->Find("Right")->childCount();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SpotHandlers(benchmark::State& state) { Run(state, Measure::Handlers); }
void BM_SpotPlayFrame(benchmark::State& state) { Run(state, Measure::Frame); }

}  // namespace

BENCHMARK(BM_SpotHandlers)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SpotPlayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
