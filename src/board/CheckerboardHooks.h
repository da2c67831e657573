#pragma once

#include <functional>
#include <map>

namespace game {

class CheckerboardPanel;
class Piece;

// Where the board calls the events, which stand on floors above it. The
// composition floor fills them; every hook may stay empty, and the board then goes on.
struct CheckerboardHooks {
    // Event hooks of a merge: the two pieces (dragged, target) before the merge.
    std::function<void(Piece& dragged, Piece& target)> mergeEvents;
    // Event progress of the level-up: the piece after it changed.
    std::function<void(Piece& piece)> levelUpEvents;
    // Season pass / Christmas-tree drops may be made: (item id) -> allowed.
    std::function<bool(int itemId)> eventDropAllowed;
    // An event's clean-up of the pieces' marks when it ends, by activity (a ladder's bats).
    std::map<int, std::function<void(CheckerboardPanel& board)>> finish;
};

}  // namespace game
