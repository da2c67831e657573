/*
 * Joins the orders strip and the town's loading state to the panel manager, the reward routes and
 * the HUD by filling their callbacks. The lambdas look the strip, the HUD or the town up when they
 * run, so the wiring can be done before these exist; a missing one leads to a fallback, false or
 * no action. RefreshLimitedTaskItem is a separate path: it lets the order list draw the day's
 * order and then queues the panel that announces it.
 */
#include "game/TaskWiring.h"

#include <limits>

#include "board/AtlasTips.h"
#include "board/OrderList.h"
#include "board/SpecialOrders.h"
#include "board/TaskMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "town/BuildMgr.h"
#include "ui/CanvasMgr.h"
#include "game/PanelOpeners.h"

namespace game {
namespace {

constexpr const char* kLimitedPanel = "HalloweenLimitedPanel";

}  // namespace

void TaskWiring::Connect(CanvasMgr& canvas) {
    canvas.hooks().addChest = [](int itemId) {
        // With a strip, its AddChest takes the item and nothing below runs. Without one the chest
        // goes straight into the player's list and is saved here.
        if (TaskMgr* strip = TaskMgr::Find()) return strip->AddChest(itemId);
        Player().ChestData.push_back(itemId);
        PlayerDataManager::Save();
    };
    RewardRoutes& routes = UtilTools::getInstance().rewardRoutes;
    // Board items fly to the strip's chest while the board shows, else to the HUD's play button.
    routes.BackTargetPosition = [] {
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        // The strip stays null while the board panel is not showing, even if one exists, and the
        // HUD's branch below then answers.
        TaskMgr* strip = mgr && mgr->IsCheckerboardPanelStatus() ? TaskMgr::Find() : nullptr;
        if (strip && strip->ChestIcon) {
            // Runs before the position is read, so the flight aims at the icon as ChestIconInit
            // leaves it.
            strip->ChestIconInit(true);
            return strip->EffectPosition(strip->ChestIcon->node());
        }
        const Interface* hud = Interface::getInstance();
        return hud ? hud->GetPlayBtnPosition() : engine::Vec3{};
    };
    routes.ChestIconInit = [] {
        if (TaskMgr* strip = TaskMgr::Find()) strip->ChestIconInit(true);
    };
    UtilTools::getInstance().AtlasTips = [] { AtlasTips::Refresh(); };
}

void TaskWiring::ConnectInterface(Interface& hud) {
    InterfaceSeams& seams = hud.seams();
    seams.addTaskItem = [](int orderId) { UtilTools::AddTaskItem(orderId); };
    seams.refreshBoardTasks = [] {
        if (TaskMgr* strip = TaskMgr::Find()) strip->Init();
    };
    seams.atlasTips = [] { AtlasTips::Refresh(); };
    seams.specialIcon = [](int taskId) {
        const SpecityTaskItemsConfigs* row = SpecialOrders::Row(taskId);
        return row ? row->Icon : std::string();
    };
    seams.events.UpdateTaskItem = [] {
        if (TaskMgr* strip = TaskMgr::Find()) strip->UpdateTaskItem();
    };
    seams.events.IsParkLoadComplete = [] {
        const BuildMgr* builds = BuildMgr::getInstance();
        return builds && builds->IsParkLoadComplete();
    };
    seams.events.IsBuildLoadComplete = [] {
        const BuildMgr* builds = BuildMgr::getInstance();
        return builds && builds->IsBuildLoadComplete();
    };
}

void TaskWiring::RefreshLimitedTaskItem(CanvasMgr& canvas, int64_t day) {
    const GameDataMgr* tables = canvas.GetGameDataMgr();
    // The order list takes an int, so a day that is negative or too large for one is dropped here
    // and the cast below cannot change its value.
    if (!tables || day < 0 || day > std::numeric_limits<int>::max()) return;
    const bool drawn = OrderList(Player(), *tables)
                           .RefreshLimitedTaskItem(static_cast<int>(day), NetworkMgr::GetTime());
    // The callback holds the manager by reference, so the manager must still exist when the queued
    // box runs. A refresh that reports false queues nothing.
    if (drawn) canvas.InsertBulletBox(kLimitedPanel, [&canvas] { canvas.ShowHalloweenLimitedPanel(); });
}

}  // namespace game
