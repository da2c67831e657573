#pragma once

#include <vector>

#include "engine/Math.h"

namespace game {

class TaskMgr;

// The orders strip's reward chest: its icon and count, the items it hands out onto the board
// one tap at a time, and the tutorial steps the first chest items start.
class TaskChest {
public:
    static constexpr int kChestOutCell = 1;

    static void ChestIconInit(TaskMgr& strip, bool isAnimation);
    static void AddChest(TaskMgr& strip, int itemId);
    static void OnClickedChestBtn(TaskMgr& strip);
    static void ReduceChest(TaskMgr& strip);
    // Where a chest item starts its flight, in the piece layer's space.
    static engine::Vec3 ChestIconPosition(const TaskMgr& strip);
    static void KillAllAnimation(const TaskMgr& strip);

private:
    static void ChestIconAnimation(TaskMgr& strip, float scale);
    static void ChestIconLoopAnimation(const TaskMgr& strip, float scale);
    static void FirstOpenGuide(TaskMgr& strip);
    static void ChestGuide(const TaskMgr& strip, int itemId, engine::Vec3 at, const std::vector<engine::Vec3>& energy);
    static engine::Vec3 GuideCellPosition(const TaskMgr& strip, int cell);
};

}  // namespace game
