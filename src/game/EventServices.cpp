#include "core/EventServices.h"

#include <algorithm>

#include "core/ChallengeConfigs.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "net/NetworkMgr.h"
#include "store/StoreTables.h"

namespace game {

EventServices EventServices::Game(const GameDataMgr* tables) {
    EventServices services;
    services.now = &NetworkMgr::GetTime;
    services.save = [] { PlayerDataManager::Save(); };
    if (tables) {
        services.missionInfo = [tables](int id) { return tables->MissionInfoExcelData.GetExcelItem(id); };
        services.mergeInfo = [tables](int id) { return tables->MergeItemInfoExcelData.GetExcelItem(id); };
        // Level 0 is every player's; the level table lists the others.
        services.levelKnown = [tables](int level) {
            return level == 0 || tables->GameStageInfoExcelData.GetExcelItem(level) != nullptr;
        };
    }
    services.fishing = &FishingConfigs::Shipped();
    services.challenge = &ChallengeConfigs::Shipped();
    services.priceKnown = [](int id) {
        const auto& prices = StoreTables::Shipped().PriceData.List;
        return std::ranges::any_of(prices, [id](const PriceItem& row) { return row.ItemId == id; });
    };
    services.drawSeekGoods = [](SeekGoodsData& fresh) { SpotEvent::DrawSeekGoods(fresh); };
    return services;
}

}  // namespace game
