#include "core/EventFeeds.h"
#include "core/Activity.h"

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
    order(Id(Activity::Seabed), row.OTank);  // Seabed
    order(Id(Activity::Sailboat), row.MissionStar);  // Sailboat
    order(Id(Activity::Halloween), Doubles(player.HalloweenData) ? 2 * row.IslandCoin : row.IslandCoin);
    placed(Id(Activity::Halloween));
    order(Id(Activity::ThanksGiving), Doubles(player.ThanksGivingData) ? 2 * row.IslandCoin : row.IslandCoin);
    placed(Id(Activity::ThanksGiving));
    order(Id(Activity::Treasure), row.Candy);  // Treasure
    order(Id(Activity::Monopoly), row.Candy + 1);  // Monopoly
    order(Id(Activity::Draw), row.Candy - 1);  // Draw
    Call(UpdateCardData, row.Card);
    order(Id(Activity::Garden), row.Candy);  // Garden
    order(Id(Activity::Cake), row.Match);  // Cake
    order(Id(Activity::Search), row.Candy);  // Search
    order(Id(Activity::Archaeology), row.Pickaxe);  // Archaeology
    order(Id(Activity::Fortune), row.Candy);  // Fortune
    order(Id(Activity::Farm), row.Pickaxe);  // Farm
    order(Id(Activity::Dinosaur), row.Match);  // Dinosaur
    order(Id(Activity::Dress), 1);  // Dress
}

}  // namespace game
