/*
 * Keeps one process-wide list of boards and passes the runner's queries to the last added board
 * that reports itself showing. With none showing, CellPoint returns false and Describe returns a
 * fixed line.
 */
#include "board/RunnerBoards.h"

#include <algorithm>
#include <vector>

namespace game {

namespace {

std::vector<RunnerBoard>& Boards() {
    static std::vector<RunnerBoard> boards;
    return boards;
}

const RunnerBoard* Topmost() {
    const auto& boards = Boards();
    for (auto it = boards.rbegin(); it != boards.rend(); ++it)
        if (it->showing && it->showing()) return &*it;
    return nullptr;
}

}  // namespace

void RunnerBoards::Add(RunnerBoard board) {
    auto& boards = Boards();
    auto same = std::find_if(boards.begin(), boards.end(), [&](const RunnerBoard& b) { return b.name == board.name; });
    // Replacing in place keeps the board's position in the list, so adding it again does not lift
    // it above boards added after it.
    if (same != boards.end())
        *same = std::move(board);
    else
        boards.push_back(std::move(board));
}

bool RunnerBoards::CellPoint(int cell, float& x, float& y) {
    const RunnerBoard* board = Topmost();
    return board && board->cellPoint && board->cellPoint(cell, x, y);
}

std::string RunnerBoards::Describe() {
    const RunnerBoard* board = Topmost();
    return board && board->describe ? board->describe() : std::string("no merge board is showing\n");
}

}  // namespace game
