// One frame of the Maze board with every cell taken, 16 ring pieces and 9 targets, while a ring
// piece flies into its target. Target: median under 0.05 ms.
#include <benchmark/benchmark.h>

#include <any>

#include <algorithm>

#include "BoardScene.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Canvas.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/maze/MazeRules.h"

namespace {

void LayFullMazeBoard() {
    game::MazeData& maze = game::RecordOf(game::Player().MazeData);
    maze.Level = 0;
    maze.List.clear();
    const auto& targets = game::MazeConfigs::Shipped().Checkerboard.front().Items;
    for (int cell = 0; cell < 25; ++cell) {
        game::PieceData piece;
        piece.Index = cell;
        const auto* at = std::find(std::begin(game::MazeRules::kTargetCells), std::end(game::MazeRules::kTargetCells), cell);
        if (at != std::end(game::MazeRules::kTargetCells)) piece.ItemId = targets[static_cast<size_t>(at - std::begin(game::MazeRules::kTargetCells))];
        else piece.ItemId = cell == 0 ? targets.front() : 1762 + cell % 2;  // only cell 0 matches a target
        maze.List.push_back(piece);
    }
}

void BM_MazeBoardFrame(benchmark::State& state) {
    static game::GameDataMgr tables;
    bench::PrepareBoardScene(tables, 1700000000);
    LayFullMazeBoard();
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    auto* panel = engine::Resources::Instantiate("panel/MazePanel", root)->GetComponent<game::MazePanel>();
    panel->SetTables(&tables);
    panel->AwakeInit();
    panel->Init(std::any());
    panel->CheckPiece();  // cell 0 claims its target and starts flying
    for (auto _ : state) {
        panel->Update();
        // Ticks short enough that the 0.6 s flight stays under way for the whole run.
        engine::Tweens::Tick(1e-7f, 1e-7f);
    }
    state.counters["pieces"] = panel->Board().Pieces().Count();
    engine::Node::DestroyImmediate(root);
}
BENCHMARK(BM_MazeBoardFrame);

}  // namespace

BENCHMARK_MAIN();
