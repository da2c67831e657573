// The hidden-object scene: one frame of the open scene of 16 objects with the tap handler
// taking a press and a release every other frame (each release a hit test that misses, the
// dearest case), and the hit test alone over 16 concave polygons.
// Targets: the frame's median under 0.03 ms; the hit test under 20 us.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "app/UiProbe.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "events/find/SeekItemMgr.h"
#include "events/find/SeekPanel.h"
#include "town/CameraMgr.h"
#include "town/TownScene.h"

namespace {

// A star of ten points: concave, and more points than one Box2D polygon holds.
const std::vector<engine::Vec2> kStar = {{0, 1.2f},  {0.35f, 0.4f},  {1.2f, 0.35f}, {0.5f, -0.2f},  {0.75f, -1.1f},
                                         {0, -0.55f}, {-0.75f, -1.1f}, {-0.5f, -0.2f}, {-1.2f, 0.35f}, {-0.35f, 0.4f}};

game::SeekPanel* OpenScene(bench::BenchCanvas& scene, benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::TownScene::Build();
    if (game::CameraMgr* camera = game::TownScene::Camera()) camera->Init();
    scene.mgr->ShowSeekPanel(7002, nullptr);
    scene.loop->RunFor(1);
    auto* panel = dynamic_cast<game::SeekPanel*>(scene.mgr->GetPanel(game::SeekPanel::kName));
    if (panel && panel->SeekItem && panel->Count == 16) return panel;
    state.SkipWithError("the scene did not open");
    return nullptr;
}

void BM_SeekSceneFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::SeekPanel* panel = OpenScene(scene, state);
    if (!panel) return;
    const engine::Vec2 empty{5, 5};  // a corner of the screen, far from every object
    bool down = false;
    for (auto _ : state) {
        if ((down = !down)) app::UiProbe::PointerDown(empty);
        else app::UiProbe::PointerUp(empty);
        scene.loop->StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_SeekHitTest(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::SeekPanel* panel = OpenScene(scene, state);
    if (!panel) return;
    const game::SeekItemMgr& objects = *panel->SeekItem;
    for (int i = 0; i < objects.Count(); ++i)
        objects.Item(i)->GetComponent<engine::Collider2D>()->points = kStar;
    for (auto _ : state) benchmark::DoNotOptimize(objects.HitAt({1000, 1000}));
}

}  // namespace

BENCHMARK(BM_SeekSceneFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SeekHitTest)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
