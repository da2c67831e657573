// One frame of the Fortune board while a shot's chain of lines plays: a line piece lands, its
// lines reach another line piece and the all-clear, whose lines reach every fruit. Each round
// deals the chain again and fires. Target: median under 0.05 ms.
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "core/data/FortuneData.h"
#include "engine/Log.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneModule.h"
#include "events/fortune/FortunePanel.h"
#include "events/fortune/FortuneRules.h"
#include "hud/EventButtons.h"

namespace {

using game::FortuneRules;

constexpr int kRefire = 180;  // frames between shots: the chain and its lines play out within

// The marker on cell 3 fires right onto cell 4, a line down; its line reaches cell 14, a line
// left, whose line reaches the all-clear on cell 10.
void Deal(game::FortunePanel& board) {
    game::FortuneData& data = game::FortuneEvent::Data();
    data.Count = 1000;
    data.ProgressCount = 0;
    data.Level = 0;
    data.ChooseIndex = 3;
    data.List.assign(FortuneRules::kPieces, 1);
    const auto entry = [](int cell) { return static_cast<size_t>(cell > 3 ? cell - 1 : cell); };
    data.List[entry(4)] = FortuneRules::LineDown;
    data.List[entry(14)] = FortuneRules::LineLeft;
    data.List[entry(10)] = FortuneRules::AllClear;
    board.Init({});
    board.OnClickedItemBtn(3);
}

// The same board open and idle: the frame the chain's own cost stands on.
void Frames(benchmark::State& state, bool shoot) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    game::FortuneModule::ConnectInterface(*scene.hud);
    scene.hud->eventButtons().Button(Id(FortuneRules::kActivity))->SetActive(true);
    game::FortuneEvent::Data().IsGuide = false;
    scene.mgr->ShowFortunePanel();
    loop.RunFor(1);
    game::FortunePanel* board = game::FortuneEvent::Panel(*scene.mgr);
    if (!board) {
        state.SkipWithError("the board did not open");
        return;
    }
    if (shoot) Deal(*board);
    int frames = 0;
    for (auto _ : state) {
        if (shoot && ++frames % kRefire == 0) {
            state.PauseTiming();
            scene.mgr->HideTopMask();
            Deal(*board);
            state.ResumeTiming();
        }
        loop.StepFixed();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_FortuneChainFrame(benchmark::State& state) { Frames(state, true); }
void BM_FortuneIdleFrame(benchmark::State& state) { Frames(state, false); }

}  // namespace

BENCHMARK(BM_FortuneIdleFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FortuneChainFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
