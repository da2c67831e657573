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
    auto* panel = bench::OpenPanel<game::MazePanel>("panel/MazePanel", tables);
    panel->CheckPiece();  // cell 0 claims its target and starts flying
    bench::RunBoardFrames(state, panel);
}
BENCHMARK(BM_MazeBoardFrame);

}  // namespace

BENCHMARK_MAIN();
