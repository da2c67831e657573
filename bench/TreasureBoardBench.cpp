// One frame of the Treasure board at level 4: 64 ice tiles over eight gems, the wall picture,
// the reward slots and the countdown, with three hammers in the air.
// Target: median under 0.03 ms (1/550 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "core/data/TreasureData.h"
#include "engine/ClipPlayer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/common/TreasureHammera.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureModule.h"
#include "events/treasure/TreasurePanel.h"
#include "hud/EventButtons.h"

namespace {

void BM_TreasureBoardFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    app::FrameLoop& loop = *scene.loop;
    // The board's tiles, gems and hammers come from the scene's pools, as in the game.
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    game::TreasureModule::ConnectInterface(*scene.hud);
    scene.hud->eventButtons().Button(1008)->SetActive(true);
    game::TreasureData& data = game::TreasureEvent::Data();
    data.IsGuide = false;
    data.Level = 4;
    data.Count = 100;
    data.PutList = {16, 43, 59, 53, 2, 56, 6, 15};
    data.KnockedList.clear();
    scene.mgr->ShowTreasurePanel();
    loop.RunFor(1);
    auto* board = dynamic_cast<game::TreasurePanel*>(scene.mgr->GetPanel(game::TreasureEvent::kPanel));
    if (!board || !board->IceParent || board->IceParent->childCount() != 64) {
        state.SkipWithError("the level 4 board did not open with 64 tiles");
        return;
    }
    // Three blows on tiles over no gem; their hammers are slowed so they stay in the air.
    for (const int cell : {0, 1, 8}) {
        for (int k = 0; k < 64; ++k)
            if (board->IceParent->GetChild(k) == board->Ice(cell)) board->OnClickedChiselBtn(cell, k);
    }
    int flying = 0;
    for (const auto& hammer : board->HammeraParent->children()) {
        if (auto* clip = hammer->GetComponent<engine::ClipPlayer>()) clip->SetSpeed(game::TreasureHammera::kClip, 1e-6f);
        flying += hammer->activeSelf();
    }
    if (flying != 3) {
        state.SkipWithError("three hammers are not in the air");
        return;
    }
    for (auto _ : state) loop.StepFixed();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_TreasureBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
