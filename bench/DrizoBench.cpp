// One frame of the Drizo water grid with its 600 drops falling on 99 colliders, a few cells
// opened. Target: median under 2 ms (12 % of the 16.7 ms frame).
#include <benchmark/benchmark.h>

#include "BenchCanvas.h"
#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/drizo/DrizoGridItem.h"
#include "events/drizo/DrizoPanel.h"
#include "events/drizo/DrizoRules.h"

namespace {

void BM_DrizoFrame(benchmark::State& state) {
    bench::BenchCanvas scene;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    app::FrameLoop& loop = *scene.loop;
    scene.mgr->ShowDrizoPanel();
    loop.RunFor(0.2);
    auto* panel = dynamic_cast<game::DrizoPanel*>(scene.mgr->GetPanel(game::DrizoPanel::kName));
    if (!panel || panel->ItemList.size() != static_cast<size_t>(game::DrizoRules::kCells)) {
        state.SkipWithError("the grid did not open");
        return;
    }
    // A pair in every third row, so the water has ways down.
    for (int row = 0; row < game::DrizoRules::kRows; row += 3) {
        game::DrizoGridItem& tile = *panel->ItemList[row * game::DrizoRules::kColumns];
        panel->PositionCheckPiece(tile, game::DrizoRules::GetPosition(row * game::DrizoRules::kColumns + 1));
    }
    // Every drop made: 600 drops at ten frames each.
    loop.RunFor(game::DrizoRules::kMaxDrops * game::DrizoRules::kDropEvery / 60.0 + 1);
    if (panel->DropCount() < game::DrizoRules::kMaxDrops) {
        state.SkipWithError("fewer drops than 600 fell");
        return;
    }
    for (auto _ : state) loop.StepFixed();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_DrizoFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
