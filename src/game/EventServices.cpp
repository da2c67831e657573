#include "game/EventServices.h"

#include "core/ChallengeConfigs.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "core/GameDataMgr.h"
#include "core/IllustratedConfigs.h"
#include "core/PlayerDataManager.h"
#include "net/NetworkMgr.h"

namespace game {

EventServices EventServices::Game(const GameDataMgr* tables) {
    EventServices services;
    services.now = &NetworkMgr::GetTime;
    services.save = [] { PlayerDataManager::Save(); };
    if (tables) {
        services.missionInfo = [tables](int id) { return tables->MissionInfoExcelData.GetExcelItem(id); };
        services.mergeInfo = [tables](int id) { return tables->MergeItemInfoExcelData.GetExcelItem(id); };
    }
    services.fishing = &FishingConfigs::Shipped();
    services.album = &IllustratedConfigs::Shipped();
    services.challenge = &ChallengeConfigs::Shipped();
    return services;
}

}  // namespace game
