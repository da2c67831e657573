// One game frame with a pass event's end panel open while its 40 rows of leftover pieces appear,
// one every 0.05 s (the row routine, the opening tween and every other stage of the frame).
// Target: median under 0.1 ms per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BenchCanvas.h"
#include "core/GameDataMgr.h"
#include "core/RecordOf.h"
#include "core/TableTextSource.h"
#include "engine/Node.h"
#include "events/pass_panels/PassRewardPanel.h"

namespace {

constexpr size_t kRows = 40;

// Forty distinct pieces the Farm's end pays from its board: coins, gems, energy and shop items.
std::vector<game::PieceData> FortyPieces(const game::GameDataMgr& tables) {
    std::vector<game::PieceData> list;
    for (const auto& row : tables.MergeItemInfoExcelData.items) {
        if (list.size() == kRows) break;
        const bool currency = row.MergeType >= 21 && row.MergeType <= 23;
        const bool shop = std::find(row.Shop.begin(), row.Shop.end(), 1) != row.Shop.end();
        if (!currency && !shop) continue;
        game::PieceData piece;
        piece.Index = static_cast<int>(list.size());
        piece.ItemId = row.Id;
        list.push_back(piece);
    }
    return list;
}

void BM_FrameWhileTheEndRowsAppear(benchmark::State& state) {
    bench::BenchCanvas session;
    game::GameDataMgr tables;
    if (!tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))) {
        state.SkipWithError("no tables");
        return;
    }
    session.mgr->SetGameDataMgr(&tables);
    auto& farm = game::RecordOf(game::Player().FarmData);
    farm.IsStart = false;
    farm.Chest.clear();
    farm.List = FortyPieces(tables);
    session.mgr->ShowFarmRewardPanel();
    auto* panel = dynamic_cast<game::PassRewardPanel*>(session.mgr->GetPanel("FarmRewardPanel"));
    if (!panel || panel->List.size() != kRows) {
        state.SkipWithError("the panel did not list 40 rows");
        return;
    }
    for (auto _ : state) {
        session.loop->RunFrames(1);
        if (panel->Rows() >= static_cast<int>(kRows)) {
            state.PauseTiming();
            // Made rows are kept for the next opening; take them away so they appear again.
            while (panel->Content->childCount() > 0) engine::Node::DestroyImmediate(panel->Content->GetChild(0));
            panel->BasePanel::OnClickedCloseBtn();
            session.loop->RunFrames(30);
            session.mgr->ShowFarmRewardPanel();
            state.ResumeTiming();
        }
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
}

}  // namespace

BENCHMARK(BM_FrameWhileTheEndRowsAppear)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
