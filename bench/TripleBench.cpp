// One frame of the Triple board: a level of at least 100 tiles on its layers and seven choose
// items always flying into the bar. Target: median under 0.3 ms (1/55 of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include <string>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "engine/Resources.h"
#include "events/puzzles/triple/TripleBoardRules.h"
#include "events/puzzles/triple/TripleChooseItem.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "events/puzzles/triple/TriplePanel.h"

namespace {

constexpr int kTiles = 100;
constexpr int kFlying = 7;

// The first shipped level with at least 100 tiles.
int BigLevel() {
    for (int level = 0; level < 90; ++level) {
        const auto text = engine::Resources::LoadText(game::TripleEvent::kLevelPath + std::to_string(level));
        std::string fault;
        const auto data = text ? game::TripleBoardRules::ReadLevel(*text, fault) : std::nullopt;
        if (data && static_cast<int>(data->List.size()) >= kTiles) return level;
    }
    return -1;
}

// Choose item i flies from above the bar into slot i, and again when it lands.
void KeepFlying(game::TripleChooseItem& item, int slot) {
    const engine::Handle<game::TripleChooseItem> held = item.handle<game::TripleChooseItem>();
    item.Init({1 + slot, 0, slot}, {0, 600, 0}, slot, [held, slot] {
        if (game::TripleChooseItem* i = held.get()) KeepFlying(*i, slot);
    });
}

void BM_TripleBoardFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    game::RecordOf(game::Player().TripleData).IsGuide = false;
    const int level = BigLevel();
    scene.mgr->ShowTriplePanel(level);
    loop.RunFor(1);
    game::TriplePanel* board = game::TripleEvent::ShowingBoard(*scene.mgr);
    if (level < 0 || !board || board->WaitList.size() < static_cast<size_t>(kFlying)) {
        state.SkipWithError("no board of 100 tiles opened");
    } else {
        for (int i = 0; i < kFlying; ++i) KeepFlying(*board->WaitList[static_cast<size_t>(i)], i);
        loop.RunFor(0.1);
        for (auto _ : state) loop.StepFixed();
        state.counters["tiles"] = static_cast<double>(board->ItemList.size());
        state.counters["flying"] = board->GetWaitCount();
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_TripleBoardFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
