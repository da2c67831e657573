// One frame of the Fishing board with every cell taken (30 pieces) while a top hook is cast
// and its item flies in. Target: median under 0.1 ms.
#include <benchmark/benchmark.h>

#include <any>

#include "BoardScene.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Canvas.h"
#include "engine/PointerEvent.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRules.h"

namespace {

constexpr int kHookCell = 10;

void LayFullFishingBoard(const game::GameDataMgr& tables) {
    game::FishingData& fishing = game::RecordOf(game::Player().FishingData);
    fishing.List.clear();
    for (int cell = 0; cell < 30; ++cell) {
        game::PieceData piece;
        piece.Index = cell;
        piece.ItemId = cell == kHookCell ? 2461 : (cell % 3 ? 1717 : 176);
        fishing.List.push_back(game::FishingRules::GetFishingPieceData(
            piece, [&tables](int id) { return tables.MergeItemInfoExcelData.GetExcelItem(id); }));
    }
}

void BM_FishingBoardFrame(benchmark::State& state) {
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, 1700000000);
    LayFullFishingBoard(tables);
    auto* panel = bench::OpenPanel<game::FishingPanel>("panel/FishingPanel", tables);
    // The first cast of the hook: the board is full, so its item flies to the chest.
    game::PassPiece* hook = panel->Board().Pieces().Find(kHookCell);
    engine::PointerEvent e;
    for (int tap = 0; tap < 2; ++tap) {
        hook->OnPointerDown(e);
        hook->OnPointerUp(e);
    }
    bench::RunBoardFrames(state, panel);
}
BENCHMARK(BM_FishingBoardFrame);

}  // namespace

BENCHMARK_MAIN();
