/*
 * Feeds the Farm and Dinosaur records and seeds their boards. Connect installs the count feeds,
 * which update the player's record first and then the strip card. ConnectInterface installs the
 * HUD's layout hooks, which need the tables, and the guide's steps on the Farm panel. Managers are
 * looked up when a hook fires, so none is held between calls.
 */
#include "game/FarmDinosaurWiring.h"

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/pass_boards/cake/CakeConfigs.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// An event runs when its HUD button is shown; without a HUD it counts as not running.
bool Running(int activity) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(activity);
}

const GameDataMgr* Tables() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->GetGameDataMgr() : nullptr;
}

// Cards are refreshed just while the main board's panel status is on; at other times the record
// alone changes.
void RefreshCard(int activity) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus()) return;
    if (PassTaskItem* card = PassTaskItem::Find(activity)) card->UpdateProgress();
}

}  // namespace

void FarmDinosaurWiring::Connect() {
    EventFeeds& feeds = UtilTools::getInstance().eventFeeds;
    feeds.UpdateFarmData = [](int count) {
        const bool running = Running(Id(Activity::Farm));
        // The rules are called in both cases and get the running state as an argument; it is the
        // card refresh that is skipped for an idle event. The record is updated first because the
        // card is redrawn after it.
        FarmRules::UpdateFarmData(RecordOf(Player().FarmData), count, running);
        if (running) RefreshCard(Id(Activity::Farm));
    };
    feeds.UpdateDinosaurTaskData = [](int count) {
        const bool running = Running(Id(Activity::Dinosaur));
        DinosaurRules::UpdateDinosaurTaskData(RecordOf(Player().DinosaurData), count, running);
        if (running) RefreshCard(Id(Activity::Dinosaur));
    };
}

void FarmDinosaurWiring::ConnectInterface(Interface& hud) {
    // This hook takes no count: it calls the UpdateFarmData overload that works from the
    // configurations, the tables and the time, unlike the feed set in Connect.
    hud.seams().events.UpdateFarmData = [] {
        const GameDataMgr* tables = Tables();
        if (!tables) return engine::Log::Error("FarmDinosaurWiring: no tables; the Farm board is not laid out");
        // The clock is a replaceable function and may be empty; the time is then 0.
        const auto& now = UtilTools::getInstance().Now;
        FarmRules::UpdateFarmData(RecordOf(Player().FarmData), FarmRules::Shipped(), *tables, now ? now() : 0);
    };
    hud.seams().events.UpdateDinosaurData = [] {
        const GameDataMgr* tables = Tables();
        if (!tables) return engine::Log::Error("FarmDinosaurWiring: no tables; the Dinosaur board is not laid out");
        DinosaurRules::UpdateDinosaurData(RecordOf(Player().DinosaurData), DinosaurConfigs::Shipped(), *tables, 0);
    };
    // The panel manager must exist by now for the guide steps to be connected. Without it the two
    // layout hooks above are still in place.
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    mgr->guideHooks().SetPanelOperation("FarmPanel", "GuideThreeInit", [](BasePanel& panel) {
        if (auto* farm = dynamic_cast<FarmPanel*>(&panel)) farm->GuideThreeInit();
    });
    mgr->guideHooks().SetPanelOperation("FarmPanel", "GuideFiveInit", [](BasePanel& panel) {
        if (auto* farm = dynamic_cast<FarmPanel*>(&panel)) farm->GuideFiveInit();
    });
}

}  // namespace game
