/*
 * Times Update() on the Alice board panel in a scene built by hand. Tables and clock come first,
 * then the player's event record is filled, and the panel is opened over both. The canvas root is
 * destroyed once the loop ends.
 */
#include <benchmark/benchmark.h>

#include "BoardScene.h"
#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPieceFactory.h"

namespace {

constexpr int kNow = 1700000000;

// The Alice board with ten open orders on its strip, a piece selected so the details strip
// shows, and the first board's pieces plus plain pieces of the three chains.
void BM_AliceBoardFrameWithOrders(benchmark::State& state) {
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, kNow);
    const game::BoardEventRow& alice = game::BoardEventRow::Alice();
    game::AliceData& data = alice.Data(game::PlayerDataManager::playerData());
    data.TaskData->List = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The benchmark library can enter this function several times in one process, so pieces left
    // in the record by an earlier entry are dropped before the forty are added.
    data.PieceDataList.clear();
    for (int cell = 0; cell < 40; ++cell) {
        const int chains[] = {1910, 1920, 1930};
        // Cell 5 gets chains[2] + 1 = 1931, and the ids repeat after 12 cells. Each id needs a row
        // in the loaded table, because the lookup's result is dereferenced below.
        const int item = chains[cell % 3] + cell % 4;
        game::PieceData piece = game::EventPieceFactory::Make(alice, *tables.MergeItemInfoExcelData.GetExcelItem(item), kNow);
        piece.Index = cell;
        piece.Status = game::PieceState::Normal;
        data.PieceDataList.push_back(piece);
    }
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* board = engine::Resources::Instantiate("panel/AlicePanel", root)->GetComponent<game::EventBoardPanel>();
    board->SetTables(&tables);
    board->AwakeInit();
    board->Init(std::any());
    board->SetChooseIndex(5);
    board->BtnInit(board->Pieces.Find(5));
    for (auto _ : state) board->Update();
    engine::Node::DestroyImmediate(root);
}
BENCHMARK(BM_AliceBoardFrameWithOrders)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
