#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// What an event's widget on the board and its strip offers the board. The events bring the
// widgets; until an event fills its slot, every call on it does nothing.
struct BoardEventWidget {
    // The per-tick refresh while the event's window is open (UpdateTime, UpdateStatus, ...).
    std::function<void()> update;
    // The widget's refresh (its Init(status)): 0 when the board sets up, 1 when a feed has landed.
    std::function<void(int status)> init;
    // A handed-in order while the event's button shows: its coins fly from `coin`, its card
    // from `card`; `stars` is the order's reward.
    std::function<void(engine::Vec3 coin, engine::Vec3 card, int stars)> handedIn;
    // World point of the widget's icon, where tokens fly; empty means the board's own node.
    std::function<engine::Vec3()> iconPosition;
    // The widget's bounce when a token lands.
    std::function<void()> iconAnimation;
    // The widget's tip, lit while the board holds a piece its event asks for.
    std::function<void(bool shown)> checkTipStatus;
    // The task tracks' tips on the board: set one up for a chain, and put one away.
    std::function<void(engine::Node& tip, int chain)> tipInit;
    std::function<void(engine::Node& tip)> tipDestory;
    // The widget's own guide step (the season pass's scrolls to itself and shows step 19).
    std::function<void()> guideInit;
};

}  // namespace game
