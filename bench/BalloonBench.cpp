// One frame of the Balloon wall with nine balloons swaying and three darts in flight: a dart is
// thrown every 14 frames (each flies 0.7 s), and the wall is laid again before it runs out.
// Target: median under 0.05 ms.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "core/data/BalloonData.h"
#include "engine/Log.h"
#include "events/balloon/BalloonEvent.h"
#include "events/balloon/BalloonItem.h"
#include "events/balloon/BalloonModule.h"
#include "events/balloon/BalloonPanel.h"
#include "hud/EventButtons.h"

namespace {

constexpr int kThrowEvery = 14;
constexpr int kBalloons = 9;
constexpr int kLevel = 4;  // the shipped level of nine balloons

// Nine empty balloons on the wall, none hit.
void Lay() {
    game::BalloonData& data = game::BalloonEvent::Data();
    data.Level = kLevel;
    data.DartsCount = 1000;
    data.List.clear();
    // Three columns 300 apart and three rows 250 apart: i = 5 lands at x = -300 + 300 * 2 = 300, y
    // = 300 - 250 * 1 = 50.
    for (int i = 0; i < kBalloons; ++i) {
        game::BalloonItemData b;
        b.x = -300 + 300 * (i % 3);
        b.y = 300 - 250 * (i / 3);
        data.List.push_back(b);
    }
}

// Returns the first child of the wall whose BalloonItem still has IsTouch set; children without
// that component are passed over, and null means no target is left.
game::BalloonItem* Untouched(const game::BalloonPanel& panel) {
    for (int i = 0; i < panel.BalloonPrefab->childCount(); ++i)
        if (auto* b = panel.BalloonPrefab->GetChild(i)->GetComponent<game::BalloonItem>(); b && b->IsTouch) return b;
    return nullptr;
}

// Both benchmarks run this body; `throwing` only decides whether darts are added to the same
// swaying wall.
void Frames(benchmark::State& state, bool throwing) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    game::BalloonModule::ConnectInterface(*scene.hud);
    scene.hud->eventButtons().Button(Id(game::Activity::Balloon))->SetActive(true);
    game::BalloonEvent::Data().IsGuide = false;
    Lay();
    scene.mgr->ShowBalloonPanel();
    loop.RunFor(1);
    game::BalloonPanel* panel = game::BalloonEvent::Panel(*scene.mgr);
    if (!panel || !Untouched(*panel)) {
        state.SkipWithError("the wall did not open");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        if (throwing && ++frames % kThrowEvery == 0) {
            // Picking a target and laying the wall again are bench work, so the clock stops until
            // the dart is thrown.
            state.PauseTiming();
            game::BalloonItem* target = Untouched(*panel);
            // The wall is laid again once one more dart would match the children left: with 3
            // children and 2 darts in flight, 2 + 1 >= 3. The one-second run lets the 0.7 s
            // flights end before the record is overwritten, and Refresh follows because Lay
            // changes only the record.
            if (!target || panel->DartsInFlight() + 1 >= panel->BalloonPrefab->childCount()) {
                loop.RunFor(1);
                Lay();
                panel->Refresh();
                target = Untouched(*panel);
            }
            if (target) panel->Throw(*target);
            state.ResumeTiming();
        }
        loop.StepFixed();
    }
    // As a rate, 1/60 s per iteration gives how many such frames fit in one 60 fps frame: at 0.05
    // ms each, about 333.
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_BalloonSwayFrame(benchmark::State& state) { Frames(state, false); }
void BM_BalloonDartsFrame(benchmark::State& state) { Frames(state, true); }

}  // namespace

BENCHMARK(BM_BalloonSwayFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BalloonDartsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
