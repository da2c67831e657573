#include <benchmark/benchmark.h>

#include "board/AtlasPanel.h"
#include "board/AtlasTips.h"
#include "board/CheckerboardPanel.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "FullBoard.h"

namespace {

// The recount after a merge on a full board: 63 pieces, a 30-slot backpack, a running
// special order (the offer and completion checks) and every atlas group's red dots.
void BM_RecountAfterMerge(benchmark::State& state) {
    bench::FillTheBoard();
    game::PlayerData& player = game::PlayerDataManager::playerData();
    game::KnapsackData& backpack = game::RecordOf(player.KnapsackData);
    backpack.Count = 30;
    for (int slot = 0; slot < 30; ++slot) {
        game::PieceData data;
        data.ItemId = 1021 + slot % 9;
        backpack.List.push_back(data);
    }
    game::RecordOf(player.TaskData).Complete = {0, 800001, 800002, 800003};
    game::RecordOf(player.SpecialTaskData) = {game::SpecialTaskStatus::Ing, 800004};
    for (int type : {0, 2, 6, 12, 13, 14, 15, 16, 18, 21, 22, 23, 26, 29})
        player.PieceTypeData.push_back({static_cast<game::PieceType>(type), 3, {1}});
    game::CheckerboardPanel* board = bench::OpenBoard();
    for (auto _ : state) {
        board->AppearNewPieceCheck(1012);
        benchmark::DoNotOptimize(game::AtlasTips::Groups(game::AtlasPanel::Shipped()));
    }
    engine::Node::DestroyImmediate(board->node()->parent());
}
BENCHMARK(BM_RecountAfterMerge)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
