#include <benchmark/benchmark.h>

#include "board/CheckerboardPanel.h"
#include "engine/Node.h"
#include "FullBoard.h"

namespace {

// One board frame with a full board: 60 plain pieces and three automatic producers.
void BM_BoardFrame(benchmark::State& state) {
    bench::FillTheBoard();
    game::CheckerboardPanel* board = bench::OpenBoard();
    board->TaskList = {1012, 1015, 1121};
    for (auto _ : state) board->Update();
    engine::Node::DestroyImmediate(board->node()->parent());
}
BENCHMARK(BM_BoardFrame);

}  // namespace

BENCHMARK_MAIN();
