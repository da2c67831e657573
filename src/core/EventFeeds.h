#pragma once

#include <functional>

#include "engine/Math.h"

namespace game {

struct PlayerData;
struct TaskItemInfoExcelItem;

// What the main game feeds into the running events, one named slot per event hook. Each slot
// stays empty until its event fills it; an event tests for itself whether it runs, so callers
// call every slot whatever runs.
struct EventFeeds {
    using Feed = std::function<void(int value)>;
    using PlacedFeed = std::function<void(int value, engine::Vec3 position)>;

    Feed UpdateSeabedData;
    Feed UpdateSailboatData;  // also feeds Bailey and Sand
    Feed UpdateHalloweenData;
    PlacedFeed UpdateHalloweenProgressData;
    Feed UpdateThanksGivingData;
    PlacedFeed UpdateThanksGivingProgressData;
    Feed UpdateTreasureData;
    Feed UpdateMonopolyData;
    Feed UpdateDrawData;
    // The orders strip has already put the order's item into the reward chest with the order.
    Feed UpdateCardData;
    Feed UpdateGardenData;
    Feed UpdateCakeMatchData;
    Feed UpdateSearchData;
    Feed UpdateArchaeologyData;
    Feed UpdateFortuneData;
    Feed UpdateFarmData;
    Feed UpdateDinosaurTaskData;
    Feed UpdateDressData;

    // Feeds every slot, in the fixed order, with what a handed-in order gives the events.
    // `progressPosition` is where the collection events' progress flights start (world space).
    void OrderCompleted(const TaskItemInfoExcelItem& row, const PlayerData& player, engine::Vec3 progressPosition) const;

    // The collection events' progress of an order: floor(coins / 5 × 2) in single precision.
    static int OrderProgress(int missionStar);
};

}  // namespace game
