#include "events/treasure/TreasureModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/common/DigOrders.h"
#include "events/common/StripCardJoin.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasureRegistry.h"
#include "events/treasure/TreasureTaskItem.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

void TreasureModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        TreasureRegistry::Register();
        InitialiserRows::Add(Id(Activity::Treasure), InitialiserRowOf(&EventSchedules::TreasureData, &PlayerData::TreasureData)
            .Fill(RewardItem<TreasureInfo>, 3).Prices(3, {1, 13, 9, 3}));
        StripCardJoin::Join<TreasureTaskItem>(TreasureEvent::kTaskItem, Id(Activity::Treasure));
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void TreasureModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Treasure)).taskItem = [] { TreasureEvent::RefreshCardTime(); };
}

void TreasureModule::Connect(CanvasMgr&) {
    DigOrders::Install();
    DigOrders::OnPaid(Id(Activity::Treasure), [] { TreasureEvent::RefreshCardCount(); });
}

}  // namespace game
