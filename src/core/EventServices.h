#pragma once

#include <any>
#include <functional>
#include <map>

#include "core/EventHelpers.h"

namespace game {

struct ChallengeConfigs;
struct FishingConfigs;
class GameDataMgr;
struct MissionInfoExcelItem;
struct SeekGoodsData;

// What the event initialisers reach outside the schedules and the player record. It stands on
// the core so that each event's module can build its initialiser row.
struct EventServices {
    std::function<int()> now;  // the game clock
    std::function<void()> save;
    std::function<const MissionInfoExcelItem*(int missionId)> missionInfo;
    EventHelpers::MergeLookup mergeInfo;
    const FishingConfigs* fishing = nullptr;
    const ChallengeConfigs* challenge = nullptr;
    // Whether a player can reach the level, and whether the price table holds the id; empty:
    // anything that is not negative passes.
    std::function<bool(int level)> levelKnown;
    std::function<bool(int priceId)> priceKnown;
    // An event's own configuration by activity, where a test hands its row another than the
    // shipped one (which the row reads when none is here).
    std::map<int, std::any> configs;
    // The goods of a new SeekGoods edition drawn into its fresh record, and saved.
    std::function<void(SeekGoodsData&)> drawSeekGoods;

    // The running game's: its clock, its save, these tables (none: no lookups) and the shipped
    // configurations. The composition floor makes it (game/EventServices.cpp), since only it
    // knows every subsystem that lends a part.
    static EventServices Game(const GameDataMgr* tables);
};

}  // namespace game
