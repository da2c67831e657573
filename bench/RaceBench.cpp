// The Sailboat race: one rival simulation and ranking pass (the list refresh every coin runs),
// and one frame of the race panel while the player's boat moves along its lane.
// Targets: the refresh under 5 us; the frame under 0.05 ms (0.3 % of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/RecordOf.h"
#include "core/data/SailboatData.h"
#include "engine/Log.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/SailboatPanel.h"
#include "hud/Interface.h"

namespace {

game::SailboatData& Race() { return game::RecordOf(game::PlayerDataManager::playerData().SailboatData); }

void BM_RefreshSailboatListData(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    scene.hud->SailboatStage = game::ActivityStage::Ing;
    game::RaceEvent::Refresh(game::RaceRows::Sailboat(), true);
    Race().Count = 40;
    for (auto _ : state) {
        // Every pass rescores, as a refresh two minutes after the last does.
        Race().RefreshTime -= 200;
        benchmark::DoNotOptimize(game::RaceEvent::Refresh(game::RaceRows::Sailboat(), false));
    }
}

void BM_SailboatPanelFrameWhileTheBoatMoves(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    scene.hud->SailboatStage = game::ActivityStage::Ing;
    game::SailboatData& race = Race();
    race.IsGuide = false;
    game::RaceEvent::Refresh(game::RaceRows::Sailboat(), true);
    race.Count = 90;
    game::RaceEvent::ShowSailboatPanel(*scene.mgr, false);
    auto* panel = dynamic_cast<game::SailboatPanel*>(scene.mgr->GetPanel(game::SailboatPanel::kName));
    if (!panel) {
        state.SkipWithError("the race did not open");
        return;
    }
    const auto restart = [&] {
        race.Last = 0;
        panel->DataInit(game::RaceEvent::Refresh(game::RaceRows::Sailboat(), false));
        loop.RunFor(0.6);  // past the move's delay
    };
    restart();
    int frames = 0;
    for (auto _ : state) {
        if (++frames % 120 == 0) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
        loop.StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_RefreshSailboatListData)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SailboatPanelFrameWhileTheBoatMoves)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
