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
    const auto order = [this](int activity, int value) { Call(Of(activity).order, value); };
    const auto placed = [this, progress, progressPosition](int activity) {
        Call(Of(activity).progress, progress, progressPosition);
    };
    order(1006, row.OTank);  // Seabed
    order(1003, row.MissionStar);  // Sailboat
    order(1007, Doubles(player.HalloweenData) ? 2 * row.IslandCoin : row.IslandCoin);
    placed(1007);
    order(1011, Doubles(player.ThanksGivingData) ? 2 * row.IslandCoin : row.IslandCoin);
    placed(1011);
    order(1008, row.Candy);  // Treasure
    order(1013, row.Candy + 1);  // Monopoly
    order(1021, row.Candy - 1);  // Draw
    Call(UpdateCardData, row.Card);
    order(1030, row.Candy);  // Garden
    order(1032, row.Match);  // Cake
    order(1036, row.Candy);  // Search
    order(1041, row.Pickaxe);  // Archaeology
    order(1042, row.Candy);  // Fortune
    order(1045, row.Pickaxe);  // Farm
    order(1046, row.Match);  // Dinosaur
    order(1048, 1);  // Dress
}

}  // namespace game
