#include "events/pass_boards/dinosaur/DinosaurModule.h"

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/common/EventRunning.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurRows.h"
#include "events/pass_boards/dinosaur/DinosaurRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"

namespace game {

void DinosaurModule::Install(EventStage& stage) {
    stage.AtInstall(&DinosaurRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Dinosaur), InitialiserRowOf(&EventSchedules::DinosaurData, &PlayerData::DinosaurData)
            .Prices(2, {1, 13, 9, 3, 1, 13, 9, 3}));
    });
    stage.AtInstall(&Connect);
    stage.AtHud(&ConnectInterface);
}

void DinosaurModule::Connect() {
    UtilTools::getInstance().eventFeeds.For(Id(Activity::Dinosaur)).order = [](int count) {
        const bool running = EventRunning(Id(Activity::Dinosaur));
        DinosaurRules::UpdateDinosaurTaskData(RecordOf(Player().DinosaurData), count, running);
        if (running) PassCardRefresh(Id(Activity::Dinosaur));
    };
}

void DinosaurModule::ConnectInterface(Interface& hud) {
    hud.seams().events.For(Id(Activity::Dinosaur)).firstData = [] {
        const GameDataMgr* tables = EventTables();
        if (!tables) return engine::Log::Error("DinosaurModule: no tables; the Dinosaur board is not laid out");
        DinosaurRules::UpdateDinosaurData(RecordOf(Player().DinosaurData), DinosaurConfigs::Shipped(), *tables, 0);
    };
}

}  // namespace game
