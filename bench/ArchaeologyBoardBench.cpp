// The dig-down board with every cell taken: one frame while a piece follows the pointer, and
// one drop resolved (a swap there and back). Targets: a frame's median under 0.05 ms, a drop
// under 10 us.
#include <benchmark/benchmark.h>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "BoardScene.h"

namespace {

// Bricks in the top rows and plain goods below, so nothing merges and no depth step starts.
void LayFullDigBoard(const game::GameDataMgr& tables) {
    game::ArchaeologyData& dig = game::RecordOf(game::Player().ArchaeologyData);
    dig.List.clear();
    for (int cell = 0; cell < 48; ++cell) {
        game::PieceData piece;
        piece.Index = cell;
        piece.ItemId = cell < 24 ? game::ArchaeologyRules::kBrick : (cell % 2 ? 1717 : 1719);
        if (cell < 24) piece.SavaTool = {1 + cell / 6, 1 + cell % 6, 1, 0};
        dig.List.push_back(game::ArchaeologyRules::GetArchaeologyPieceData(piece, tables));
    }
}

game::ArchaeologyPanel* OpenFullBoard() {
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, 1700000000);
    LayFullDigBoard(tables);
    return bench::OpenPanel<game::ArchaeologyPanel>("panel/ArchaeologyPanel", tables);
}

void BM_ArchaeologyBoardFrame(benchmark::State& state) {
    game::ArchaeologyPanel* panel = OpenFullBoard();
    game::PassPiece* dragged = panel->Board().Pieces().Find(30);
    dragged->IsUpdate = true;
    dragged->TargetPosition = {120, -40, 0};
    for (auto _ : state) {
        panel->Update();
        engine::Tweens::Tick(1.0f / 60.0f, 1.0f / 60.0f);
    }
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::Node::DestroyImmediate(bench::Root(panel));
}
BENCHMARK(BM_ArchaeologyBoardFrame);

void BM_ArchaeologyDrop(benchmark::State& state) {
    game::ArchaeologyPanel* panel = OpenFullBoard();
    game::PassBoard& board = panel->Board();
    for (auto _ : state) {
        board.PositionCheckPiece(*board.Pieces().Find(30), board.IndexChangePosition(31), false);
        board.PositionCheckPiece(*board.Pieces().Find(30), board.IndexChangePosition(31), false);
    }
    state.SetItemsProcessed(state.iterations() * 2);
    engine::Node::DestroyImmediate(bench::Root(panel));
}
BENCHMARK(BM_ArchaeologyDrop);

}  // namespace

BENCHMARK_MAIN();
