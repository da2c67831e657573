// One frame of the Pushing duel while a 5 x 5 game deals: fifty cards fly to their cells (the
// deal takes about a second); each round deals again. Target: median under 0.05 ms.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/PushingData.h"
#include "core/data/UserOperateData.h"
#include "engine/Log.h"
#include "events/pushing/PushingModule.h"
#include "events/pushing/PushingPanel.h"

namespace {

constexpr int kRedeal = 50;  // frames: the last card still flies
constexpr int kFiveByFive = 12;

void BM_PushingDealFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    game::PushingModule::Connect(*scene.mgr);
    game::PlayerData& player = game::PlayerDataManager::playerData();
    game::RecordOf(player.PushingData).Level = kFiveByFive;
    game::RecordOf(player.PushingData).IsGuide = false;
    game::RecordOf(player.OperateData).push2 = false;
    scene.mgr->ShowPushingPanel();
    loop.RunFrames(2);
    auto* duel = dynamic_cast<game::PushingPanel*>(scene.mgr->GetPanel(game::PushingPanel::kPanel));
    if (!duel || duel->game().CountX * duel->game().CountY != 25) {
        state.SkipWithError("the duel did not deal 5 x 5");
        return;
    }
    int frames = 0;
    for (auto _ : state) {
        if (++frames % kRedeal == 0) {
            state.PauseTiming();
            duel->Init({});
            state.ResumeTiming();
        }
        loop.StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_PushingDealFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
