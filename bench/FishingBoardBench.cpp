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
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* panel = engine::Resources::Instantiate("panel/FishingPanel", root)->GetComponent<game::FishingPanel>();
    panel->SetTables(&tables);
    panel->AwakeInit();
    panel->Init(std::any());
    // The first cast of the hook: the board is full, so its item flies to the chest.
    game::PassPiece* hook = panel->Board().Pieces().Find(kHookCell);
    engine::PointerEvent e;
    for (int tap = 0; tap < 2; ++tap) {
        hook->OnPointerDown(e);
        hook->OnPointerUp(e);
    }
    for (auto _ : state) {
        panel->Update();
        // Ticks short enough that the cast stays under way for the whole run.
        engine::Tweens::Tick(1e-7f, 1e-7f);
    }
    state.counters["pieces"] = panel->Board().Pieces().Count();
    engine::Node::DestroyImmediate(root);
}
BENCHMARK(BM_FishingBoardFrame);

}  // namespace

BENCHMARK_MAIN();
