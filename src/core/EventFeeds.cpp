#include "core/EventFeeds.h"

#include <cmath>

#include "core/TaskItemInfoExcelItem.h"
#include "core/data/PlayerData.h"

namespace game {
namespace {

void Call(const EventFeeds::Feed& feed, int value) {
    if (feed) feed(value);
}

void Call(const EventFeeds::PlacedFeed& feed, int value, engine::Vec3 position) {
    if (feed) feed(value, position);
}

bool Doubles(const std::shared_ptr<HalloweenData>& record) { return record && record->IsDouble; }

}  // namespace

int EventFeeds::OrderProgress(int missionStar) {
    return static_cast<int>(std::floor(static_cast<float>(missionStar) / 5.0f * 2.0f));
}

void EventFeeds::OrderCompleted(const TaskItemInfoExcelItem& row, const PlayerData& player,
                                engine::Vec3 progressPosition) const {
    const int progress = OrderProgress(row.MissionStar);
    Call(UpdateSeabedData, row.OTank);
    Call(UpdateSailboatData, row.MissionStar);
    Call(UpdateHalloweenData, Doubles(player.HalloweenData) ? 2 * row.IslandCoin : row.IslandCoin);
    Call(UpdateHalloweenProgressData, progress, progressPosition);
    Call(UpdateThanksGivingData, Doubles(player.ThanksGivingData) ? 2 * row.IslandCoin : row.IslandCoin);
    Call(UpdateThanksGivingProgressData, progress, progressPosition);
    Call(UpdateTreasureData, row.Candy);
    Call(UpdateMonopolyData, row.Candy + 1);
    Call(UpdateDrawData, row.Candy - 1);
    Call(UpdateCardData, row.Card);
    Call(UpdateGardenData, row.Candy);
    Call(UpdateCakeMatchData, row.Match);
    Call(UpdateSearchData, row.Candy);
    Call(UpdateArchaeologyData, row.Pickaxe);
    Call(UpdateFortuneData, row.Candy);
    Call(UpdateFarmData, row.Pickaxe);
    Call(UpdateDinosaurTaskData, row.Match);
    Call(UpdateDressData, 1);
}

}  // namespace game
