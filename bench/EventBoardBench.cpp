#include <benchmark/benchmark.h>

#include "BoardScene.h"
#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPieceFactory.h"

namespace {

constexpr int kNow = 1700000000;

// Every cell of the Easter board taken: plain pieces of three chains, two automatic producers
// and the period item 100064, as the event's factory makes them.
void FillTheEasterBoard(const game::GameDataMgr& tables) {
    const game::BoardEventRow& easter = game::BoardEventRow::Easter();
    auto& list = easter.Data(game::PlayerDataManager::playerData()).PieceDataList;
    list.clear();
    for (int cell = 0; cell < 63; ++cell) {
        const int chains[] = {100065, 100073, 100088};
        int item = chains[cell % 3] + cell % 5;
        if (cell == 10 || cell == 40) item = 100102;
        if (cell == 31) item = 100064;
        game::PieceData data = game::EventPieceFactory::Make(easter, *tables.MergeItemInfoExcelData.GetExcelItem(item), kNow);
        data.Index = cell;
        list.push_back(data);
    }
}

// One frame of the Easter board, full; the 30th frame's slow work included.
void BM_EasterBoardFrame(benchmark::State& state) {
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, kNow);
    FillTheEasterBoard(tables);
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* board = engine::Resources::Instantiate("panel/EasterPanel", root)->GetComponent<game::EventBoardPanel>();
    board->SetTables(&tables);
    board->AwakeInit();
    board->Init(std::any());
    board->TaskList = {100066, 100074, 100089};
    for (auto _ : state) board->Update();
    state.counters["fit_in_16.7ms"] = benchmark::Counter(1.0 / 60.0, benchmark::Counter::kIsIterationInvariantRate);
    engine::Node::DestroyImmediate(root);
}
BENCHMARK(BM_EasterBoardFrame);

}  // namespace

BENCHMARK_MAIN();
