#pragma once

#include <functional>
#include <string>

#include "hud/EventHooks.h"

namespace game {

class CanvasMgr;

// What the HUD calls in parts of the game built later: one named hook each, empty (nothing
// happens) until its owner fills it in.
struct InterfaceSeams {
    // What the event updaters call in the events and the floors above, by activity.
    EventHooks events;
    // The hooks of a part with no activity number to key them by (the race past the last
    // mission): after the coins were counted as its points, its join request; its per-second
    // step, at its place in the top bar's; after each experience star has landed, a start that
    // waits for the last mission; what the mission button opens past the last mission.
    std::function<void()> pointsCounted;
    std::function<void(int time)> secondStep;
    std::function<void()> expShown;
    std::function<void(CanvasMgr& mgr)> afterLastMission;
    // The board's atlas red-dot check.
    std::function<void()> atlasTips;
    // Orders: add one, and rebuild the main board's order strip and chest icon when it shows.
    std::function<void(int orderId)> addTaskItem;
    std::function<void()> refreshBoardTasks;
    // Sprites from configuration assets: a special order's icon, the limited pack's icon.
    std::function<std::string(int taskId)> specialIcon;
    std::function<std::string()> limitedIcon;
    // The board's boost, switched on at its release level.
    std::function<void()> releaseBoost;
    // The push duel's button: whether it stands, and whether its dot shows.
    std::function<bool()> pushShown;
    std::function<bool()> pushTip;
};

}  // namespace game
