#pragma once

#include <functional>

#include "game/EventHelpers.h"

namespace game {

struct ChallengeConfigs;
class GameDataMgr;
struct MissionInfoExcelItem;

// What the event initialisers reach outside the schedules and the player record.
struct EventServices {
    std::function<int()> now;  // the game clock
    std::function<void()> save;
    std::function<const MissionInfoExcelItem*(int missionId)> missionInfo;
    EventHelpers::MergeLookup mergeInfo;
    const FishingConfigs* fishing = nullptr;
    const IllustratedConfigs* album = nullptr;
    const ChallengeConfigs* challenge = nullptr;
    // Whether a player can reach the level, and whether the price table holds the id; empty:
    // anything that is not negative passes.
    std::function<bool(int level)> levelKnown;
    std::function<bool(int priceId)> priceKnown;
    // The SeekGoods picture layout draw, which saves; empty until that event exists.
    std::function<void()> drawSeekGoods;

    // The running game's: its clock, its save, these tables (none: no lookups) and the shipped
    // configurations.
    static EventServices Game(const GameDataMgr* tables);
};

}  // namespace game
