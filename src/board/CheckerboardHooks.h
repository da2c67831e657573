#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

class Piece;

// Where the board calls into parts built elsewhere (orders strip, events, tutorial, info bar,
// piece tap actions, backpack panels). Every hook may stay empty; the board then goes on.
struct CheckerboardHooks {
    using Callback = std::function<void()>;

    // Orders strip: set-up when the board is built, refresh when it opens, the slow tick.
    Callback taskMgrAwakeInit;
    Callback taskMgrInit;
    Callback taskSlowTick;
    // After items appeared or left: the item id, 1 when only counts changed, 0 for orders only.
    std::function<void(int itemId)> appearNewPieceCheck;
    Callback checkInsertTask;
    // Where a piece from the strip's reward chest starts its flight (piece layer).
    std::function<engine::Vec3()> chestIconPosition;
    // Info bar and tool buttons of the selected cell.
    std::function<void(int cell)> btnInit;
    Callback boostInit;
    // Tutorial: the first-board steps after a merge (item id, world position) and on opening
    // (0, origin), the event guides by the name that opened the board, the hint finger.
    std::function<void(int itemId, engine::Vec3 position)> guideInit;
    std::function<void(const std::string& panel)> activityGuide;
    Callback fingerInit;
    std::function<bool()> guidePanelShowing;
    // Piece taps beyond selection: producers, chests, collectables, props, cards, timers.
    std::function<void(Piece& piece)> tapAction;
    // The split and upgrade tools dropped on a piece: true when the tool takes the drop.
    std::function<bool(Piece& tool, Piece& target)> toolDrop;
    // Event hooks of a merge: the two pieces (dragged, target) before the merge.
    std::function<void(Piece& dragged, Piece& target)> mergeEvents;
    // Event progress of the level-up: the piece after it changed.
    std::function<void(Piece& piece)> levelUpEvents;
    // Season pass / Christmas-tree drops may be made: (item id) -> allowed.
    std::function<bool(int itemId)> eventDropAllowed;
    // Backpack panels: the expansion item dropped on the backpack, and the use of a new slot.
    std::function<void(Piece& piece)> backpackExpansion;
    // Town characters off while the board shows, on when it closes.
    std::function<void(bool status)> sceneRoleStatus;
};

}  // namespace game
