#include "events/archaeology/ArchaeologyModule.h"

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/archaeology/ArchaeologyPanels.h"
#include "events/archaeology/ArchaeologyRegistry.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/common/DigOrders.h"
#include "events/common/EventRunning.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void ArchaeologyModule::Install(EventStage& stage) {
    stage.AtInstall(&ArchaeologyRegistry::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Archaeology), InitialiserRowOf(&EventSchedules::ArchaeologyData, &PlayerData::ArchaeologyData)
            .Prices(2, {1, 13, 9, 3, 3}));
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    ArchaeologyPanels::Install(stage);
}

void ArchaeologyModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& hooks = hud.seams().events.For(ArchaeologyRules::kActivity);
    hooks.firstData = [] {
        const GameDataMgr* tables = EventTables();
        if (!tables) return engine::Log::Error("ArchaeologyModule: no tables; the dig board is not laid out");
        ArchaeologyRules::UpdateArchaeologyData(RecordOf(Player().ArchaeologyData), ArchaeologyConfigs::Shipped(),
                                                *tables);
    };
    hooks.tick = [](int time) { ArchaeologyRules::UpdateArchaeologyPick(RecordOf(Player().ArchaeologyData), time); };
}

void ArchaeologyModule::Connect(CanvasMgr& canvas) {
    DigOrders::Install();
    // The button of the board's opening guide points at the first brick.
    canvas.guideHooks().SetPanelOperation(ArchaeologyPanel::kPanel, "TwoGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<ArchaeologyPanel*>(&panel)) board->TwoGuideInit();
    });
}

}  // namespace game
