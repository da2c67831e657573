// One frame of the Pinball table with the ball in play (the physics step included) and the
// full-combo effects showing: the bumpers turned into stars, their bursts and the seven effects.
// Target: median under 0.3 ms (1/55 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/ConfigMgr.h"
#include "core/data/PinballData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballModule.h"
#include "hud/EventButtons.h"

namespace {

constexpr int kRelaunch = 240;  // frames between launches, so a ball is always in play

void Launch(game::PinballPanel& table) {
    table.RigidbodyInit();
    table.SetRigidbodyType(engine::BodyType2D::Dynamic);
    table.IsRunning = true;
    table.Rigidbody->AddImpulse({0, 18});
    for (int hit = 1; hit < game::ConfigMgr::PinballMulMax; ++hit) table.HitCountChangeInit();
}

void BM_PinballTableFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    game::PinballModule::ConnectInterface(*scene.hud);
    scene.hud->eventButtons().Button(1039)->SetActive(true);
    game::PinballData& data = game::PinballEvent::Data();
    data.IsGuide = false;
    data.Count = 1000;
    scene.mgr->ShowPinballPanel();
    loop.RunFor(1);
    game::PinballPanel* table = game::PinballEvent::ShowingPanel(*scene.mgr);
    if (!table || !table->Rigidbody) {
        state.SkipWithError("the table did not open");
        return;
    }
    Launch(*table);
    loop.RunFor(0.5);
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kRelaunch == 0) {
            state.PauseTiming();
            Launch(*table);
            state.ResumeTiming();
        }
        loop.StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_PinballTableFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
