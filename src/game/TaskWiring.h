#pragma once

#include <cstdint>

namespace game {

class CanvasMgr;
class Interface;

// Connects the orders strip to the parts that call it: the panel manager's test chest, the
// reward routes of the chest, the top bar's level-up orders, the event updaters' order strip and
// town gates, and the daily limited order.
class TaskWiring {
public:
    static void Connect(CanvasMgr& canvas);
    static void ConnectInterface(Interface& hud);
    // The daily reset's step on a new game day.
    static void RefreshLimitedTaskItem(CanvasMgr& canvas, int64_t day);
};

}  // namespace game
