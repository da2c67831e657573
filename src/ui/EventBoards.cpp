/*
 * Keeps one process-wide list of event boards, keyed by panel name, which the queries check
 * against the panels the canvas manager reports as active.
 */
#include "ui/EventBoards.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "ui/CanvasMgr.h"

namespace game {
namespace {

struct Board {
    std::string panel;
    EventBoards::Store store;
};

// In the order the modules added them.
std::vector<Board>& Boards() {
    // Created on first use, so Add also works during static initialisation.
    static std::vector<Board> boards;
    return boards;
}

}  // namespace

void EventBoards::Add(std::string panel, Store store) {
    auto& boards = Boards();
    const auto it = std::ranges::find(boards, panel, &Board::panel);
    if (it != boards.end()) it->store = std::move(store);
    else boards.push_back({std::move(panel), std::move(store)});
}

bool EventBoards::Is(std::string_view panel) {
    return std::ranges::any_of(Boards(), [panel](const Board& b) { return b.panel == panel; });
}

bool EventBoards::AnyShowing(const CanvasMgr& mgr) {
    return std::ranges::any_of(Boards(), [&mgr](const Board& b) { return mgr.IsPanelActive(b.panel); });
}

bool EventBoards::OpenStore(CanvasMgr& mgr) {
    // The first active board with a shop wins; an active board with an empty store does not end
    // the search.
    for (const Board& board : Boards())
        if (board.store && mgr.IsPanelActive(board.panel)) {
            board.store(mgr);
            return true;
        }
    return false;
}

}  // namespace game
