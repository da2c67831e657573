#include "core/EventFeeds.h"
#include "core/Activity.h"

#include <cmath>

#include "core/PKTaskItemInfoExcelItem.h"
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

void EventFeeds::CollectionProgress(int value, engine::Vec3 position) const {
    for (const int collection : {Id(Activity::Halloween), Id(Activity::ThanksGiving)}) Call(Of(collection).progress, value, position);
}

void EventFeeds::OrderCompleted(const TaskItemInfoExcelItem& row, const PlayerData& player,
                                engine::Vec3 progressPosition) const {
    FeedAll(Amounts{row.MissionStar, row.OTank, row.IslandCoin, row.Candy, true, row.Card, row.Match, row.Pickaxe}, player,
         progressPosition);
}

void EventFeeds::OrderCompleted(const PKTaskItemInfoExcelItem& row, const PlayerData& player,
                                engine::Vec3 progressPosition) const {
    FeedAll(Amounts{row.MissionStar, row.OTank, row.IslandCoin, row.Candy, false, 0, 0, 0}, player, progressPosition);
}

void EventFeeds::FeedAll(const Amounts& a, const PlayerData& player, engine::Vec3 progressPosition) const {
    const auto order = [this](int activity, int value) { Call(Of(activity).order, value); };
    // A strip order's progress follows its coins; a PK order's follows the points it gave.
    const auto placed = [this, &a, progressPosition](int activity, int points) {
        Call(Of(activity).progress, OrderProgress(a.plainOrder ? a.missionStar : points), progressPosition);
    };
    const int halloween = Doubles(player.HalloweenData) ? 2 * a.islandCoin : a.islandCoin;
    const int thanksGiving = Doubles(player.ThanksGivingData) ? 2 * a.islandCoin : a.islandCoin;
    order(Id(Activity::Seabed), a.oTank);  // Seabed
    order(Id(Activity::Sailboat), a.missionStar);  // Sailboat
    order(Id(Activity::Halloween), halloween);
    placed(Id(Activity::Halloween), halloween);
    order(Id(Activity::ThanksGiving), thanksGiving);
    placed(Id(Activity::ThanksGiving), thanksGiving);
    order(Id(Activity::Treasure), a.candy);  // Treasure
    order(Id(Activity::Monopoly), a.candy + 1);  // Monopoly
    order(Id(Activity::Draw), a.candy - 1);  // Draw
    if (a.plainOrder) Call(UpdateCardData, a.card);
    order(Id(Activity::Garden), a.candy);  // Garden
    if (a.plainOrder) order(Id(Activity::Cake), a.match);  // Cake
    order(Id(Activity::Search), a.candy);  // Search
    if (!a.plainOrder) return;
    order(Id(Activity::Archaeology), a.pickaxe);  // Archaeology
    order(Id(Activity::Fortune), a.candy);  // Fortune
    order(Id(Activity::Farm), a.pickaxe);  // Farm
    order(Id(Activity::Dinosaur), a.match);  // Dinosaur
    order(Id(Activity::Dress), 1);  // Dress
}

}  // namespace game
