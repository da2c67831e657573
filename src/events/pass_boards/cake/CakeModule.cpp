#include "events/pass_boards/cake/CakeModule.h"

#include "core/Activity.h"
#include "core/EventFeeds.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/common/EventRunning.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/cake/CakeRows.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"

namespace game {

void CakeModule::Install(EventStage& stage) {
    stage.AtInstall(&CakeRows::Register);
    stage.AtInstall(&Connect);
    stage.AtHud(&ConnectInterface);
}

void CakeModule::Connect() {
    // Only the strip's own orders carry matches.
    EventFeeds::Add({.activity = Id(Activity::Cake), .place = 90,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.match; }, .stripOnly = true});
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Cake)).order = [](int count) {
        CakeRules::UpdateCakeMatchData(RecordOf(Player().CakeData), count, EventRunning(Id(Activity::Cake)));
    };
}

void CakeModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Cake)).firstData = [] {
        const GameDataMgr* tables = EventTables();
        if (!tables) return engine::Log::Error("CakeModule: no tables; the Cake board is not laid out");
        CakeRules::UpdateCakeData(RecordOf(Player().CakeData), CakeConfigs::Shipped(), *tables);
    };
}

}  // namespace game
