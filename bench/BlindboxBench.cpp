// The prize draws: rolling a set of ten boxes over the shipped rows (target: median under
// 20 us), and one frame of the panel while the single draw's light runs over the boxes
// (target: median under 0.05 ms, 0.3 % of a 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "core/data/BlindboxData.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "events/blindbox/BlindboxEvent.h"
#include "events/blindbox/BlindboxPanel.h"
#include "events/blindbox/BlindboxRules.h"
#include "hud/EventButtons.h"

namespace {

using game::BlindboxEvent;
using game::BlindboxRules;

constexpr int kRedraw = 150;  // frames between draws: every light run lasts longer

void BM_BlindboxRollSet(benchmark::State& state) {
    const game::BlindboxConfigs& configs = game::BlindboxConfigs::Shipped();
    const std::vector<std::string> won = {"6_3", "4_2"};
    for (auto _ : state) benchmark::DoNotOptimize(BlindboxRules::Roll(configs, won));
}

void BM_BlindboxLightRunFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    scene.hud->BlindboxStage = game::ActivityStage::Ing;
    scene.hud->eventButtons().Button(BlindboxRules::kActivity)->SetActive(true);
    BlindboxEvent::Data().IsGuide = false;
    scene.mgr->ShowBlindboxPanel();
    loop.RunFor(1);
    auto* panel = dynamic_cast<game::BlindboxPanel*>(scene.mgr->GetPanel(BlindboxEvent::kPanel));
    if (!panel) {
        state.SkipWithError("the panel did not open");
        return;
    }
    const auto draw = [&] {
        game::Player().Diamond = 1000;
        engine::Tweens::Kill(panel->node());  // the last run's steps
        panel->Refresh();
        panel->OnClickedSingleBtn();
        loop.RunFor(0.35);  // past the arrow's swing: the light runs
    };
    draw();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kRedraw == 0) {
            state.PauseTiming();
            scene.mgr->HideTopMask();
            draw();
            state.ResumeTiming();
        }
        loop.StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_BlindboxRollSet)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_BlindboxLightRunFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
