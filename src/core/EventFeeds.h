#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Math.h"

namespace game {

struct PlayerData;
struct PKTaskItemInfoExcelItem;
struct TaskItemInfoExcelItem;

// What the main game feeds into the running events: each event's module fills the feeds of its
// own activity, so an event adds no member here. An event tests for itself whether it runs, so
// callers feed every event whatever runs; an empty feed does nothing.
struct EventFeeds {
    using Feed = std::function<void(int value)>;
    using PlacedFeed = std::function<void(int value, engine::Vec3 position)>;

    // One event's feeds.
    struct Handlers {
        Feed order;           // what a handed-in order gives it (a race's may feed its sibling races)
        PlacedFeed progress;  // the collection events' progress, flying from where the order was
    };

    // What a handed-in order pays the events.
    struct Amounts {
        int missionStar, oTank, islandCoin, candy;
        bool plainOrder;  // an order of the strip, not a PK order
        int card, match, pickaxe;
    };

    // An event's place among a handed-in order's feeds, which its module hands over at install.
    // The feeds run by place, lowest first: the order matters to the events that read each
    // other's counts (the races' coins, the collections' doubled currency).
    struct OrderRow {
        int activity = 0;
        int place = 0;
        std::function<int(const Amounts&, const PlayerData&)> amount;
        bool placed = false;     // also feeds its placed progress, by the same amount
        bool stripOnly = false;  // a PK order does not feed it
    };
    // Replaces an earlier row of the activity, so a second install changes nothing.
    static void Add(OrderRow row);
    // The rows by place.
    static const std::vector<OrderRow>& Rows();
    // The reward chest's place among the rows: it takes the order's card after the rows before.
    static constexpr int kChestPlace = 75;

    // The feeds of `activity`, for its module to fill.
    Handlers& For(int activity) { return handlers_[activity]; }
    // The feeds of `activity`; empty when no module filled them.
    const Handlers& Of(int activity) const {
        static const Handlers none;
        const auto found = handlers_.find(activity);
        return found == handlers_.end() ? none : found->second;
    }

    // The orders strip has already put the order's item into the reward chest with the order;
    // the chest is no event.
    Feed UpdateCardData;
    // A reward's gold, paid from the board's special rewards, also moves the race its coins feed.
    Feed rewardGold;

    // Feeds every event, in the fixed order, with what a handed-in order gives the events.
    // `progressPosition` is where the collection events' progress flights start (world space).
    void OrderCompleted(const TaskItemInfoExcelItem& row, const PlayerData& player, engine::Vec3 progressPosition) const;
    // A PK order feeds the same events in the same order, short of the chest and of the
    // events that only the strip's own orders feed (the rows marked stripOnly); its
    // collection progress is counted from the points it gives.
    void OrderCompleted(const PKTaskItemInfoExcelItem& row, const PlayerData& player, engine::Vec3 progressPosition) const;

    // The collection events' progress of an order: floor(coins / 5 × 2) in single precision.
    static int OrderProgress(int missionStar);
    // Progress that is not an order's (a merge, diamonds spent): every placed row's, by place,
    // from `position` (world space).
    void CollectionProgress(int value, engine::Vec3 position) const;

private:
    void FeedAll(const Amounts& amounts, const PlayerData& player, engine::Vec3 progressPosition) const;

    std::map<int, Handlers> handlers_;
};

}  // namespace game
