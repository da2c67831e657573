/*
 * Times Update() on the main board's panel. The scene and the board's pieces are prepared before
 * the panel is created, the panel gets its tables before AwakeInit and Init, and three orders are
 * set just before the loop.
 */
#include <benchmark/benchmark.h>

#include "game/Game.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "ui/PanelRegistry.h"
#include "BoardScene.h"
#include "FullBoard.h"

namespace {

// One board frame with a full board: 60 plain pieces and three automatic producers.
void BM_BoardFrame(benchmark::State& state) {
    // Static, so repeated entries by the benchmark library share one object and the address handed
    // to the panel stays valid.
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, 1700000000);
    bench::FillTheBoard();
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* board = engine::Resources::Instantiate("panel/CheckerboardPanel", root)->GetComponent<game::CheckerboardPanel>();
    board->SetTables(&tables);
    board->AwakeInit();
    board->Init(std::any());
    board->TaskList = {1012, 1015, 1121};
    for (auto _ : state) board->Update();
    engine::Node::DestroyImmediate(root);
}
BENCHMARK(BM_BoardFrame);

}  // namespace

BENCHMARK_MAIN();
