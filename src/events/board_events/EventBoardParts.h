#pragma once

#include <functional>
#include <map>
#include <vector>

#include "board/CheckerboardPanelTextType.h"
#include "engine/Math.h"

namespace game {

class EventPiece;

// The parts of an event board that come with later work: the orders strip, the details strip
// and its tool buttons, the board guides. Each slot may stay empty; an empty one does nothing.
struct EventBoardParts {
    // Orders strip.
    std::function<void()> stripInit;
    std::function<void(const std::map<int, int>& counts)> checkTask;
    std::function<void(int time)> updateTime;
    std::function<engine::Vec3()> chestIconPosition;
    std::function<void(bool isAnimation)> chestIconInit;
    // Details strip.
    std::function<void(EventPiece* piece)> btnInit;
    std::function<void(engine::Vec3 at, CheckerboardPanelTextType type)> hint;
    // Guides after a record, state or item change, and after a merge.
    std::function<void(EventPiece& piece)> pieceGuide;
    std::function<void(EventPiece& piece)> mergeGuide;
    std::function<void()> openGuide;
};

}  // namespace game
