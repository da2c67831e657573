#include "events/pass_boards/farm/FarmModule.h"

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/common/EventRunning.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/farm/FarmRows.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void FarmModule::Install(EventStage& stage) {
    stage.AtInstall(&FarmRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Farm), InitialiserRowOf(&EventSchedules::FarmData, &PlayerData::FarmData)
            .Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
    });
    stage.AtInstall(&Connect);
    stage.AtHud(&ConnectInterface);
}

void FarmModule::Connect() {
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Farm)).order = [](int count) {
        const bool running = EventRunning(Id(Activity::Farm));
        FarmRules::UpdateFarmData(RecordOf(Player().FarmData), count, running);
        if (running) PassCardRefresh(Id(Activity::Farm));
    };
}

void FarmModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Farm)).firstData = [] {
        const GameDataMgr* tables = EventTables();
        if (!tables) return engine::Log::Error("FarmModule: no tables; the Farm board is not laid out");
        const auto& now = UtilTools::getInstance().Now;
        FarmRules::UpdateFarmData(RecordOf(Player().FarmData), FarmRules::Shipped(), *tables, now ? now() : 0);
    };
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
