/*
 * Keeps one process-wide table of order rows, sorted by place, and feeds the events from it. Both
 * OrderCompleted overloads reduce their row to Amounts; FeedAll then walks the table, works out
 * each row's value and passes it to that activity's handlers. The rows are shared while the
 * handlers belong to one EventFeeds object, so a row whose activity has no handlers there feeds
 * nothing.
 */
#include "core/EventFeeds.h"
#include "core/Activity.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/PKTaskItemInfoExcelItem.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"

namespace game {
namespace {

// Calling an empty std::function throws, so both overloads test it first.
void Call(const EventFeeds::Feed& feed, int value) {
    if (feed) feed(value);
}

void Call(const EventFeeds::PlacedFeed& feed, int value, engine::Vec3 position) {
    if (feed) feed(value, position);
}

std::vector<EventFeeds::OrderRow>& Table() {
    // Built on first use, so Add works even during static initialisation.
    static std::vector<EventFeeds::OrderRow> rows;
    return rows;
}

}  // namespace

void EventFeeds::Add(OrderRow row) {
    if (!row.amount) {
        engine::Log::Error("EventFeeds: activity ", row.activity, "'s order row has no amount; it is dropped");
        return;
    }
    std::vector<OrderRow>& rows = Table();
    std::erase_if(rows, [&](const OrderRow& r) { return r.activity == row.activity; });
    // upper_bound places a row after those of equal place, so ties run in the order they were
    // added.
    const auto at = std::upper_bound(rows.begin(), rows.end(), row.place, [](int place, const OrderRow& r) { return place < r.place; });
    rows.insert(at, std::move(row));
}

const std::vector<EventFeeds::OrderRow>& EventFeeds::Rows() { return Table(); }

// 7 stars give 2.8, so the progress is 2.
int EventFeeds::OrderProgress(int missionStar) {
    return static_cast<int>(std::floor(static_cast<float>(missionStar) / 5.0f * 2.0f));
}

void EventFeeds::CollectionProgress(int value, engine::Vec3 position) const {
    for (const OrderRow& row : Rows())
        if (row.placed) Call(Of(row.activity).progress, value, position);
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
    bool chestFed = false;
    const auto chest = [&] {
        // The exchange marks the chest as fed, so the call after the loop reaches it only when no
        // row lay past kChestPlace.
        if (a.plainOrder && !std::exchange(chestFed, true)) Call(UpdateCardData, a.card);
    };
    for (const OrderRow& row : Rows()) {
        // A row at kChestPlace itself still runs before the chest.
        if (row.place > kChestPlace) chest();
        if (row.stripOnly && !a.plainOrder) continue;
        // Worked out just before its own feed, so it sees whatever the earlier feeds changed in
        // the player.
        const int value = row.amount(a, player);
        order(row.activity, value);
        if (row.placed) placed(row.activity, value);
    }
    chest();
}

}  // namespace game
