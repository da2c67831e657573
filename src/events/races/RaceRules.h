#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/SailboatItemInfo.h"
#include "events/races/SailboatConfigs.h"

namespace game {

struct RaceRecord;
struct RaceRow;

// The race against four simulated rivals that Sailboat and Sand share: pure, given the record,
// the series' row and its races, with the draws from the engine's random source.
class RaceRules {
public:
    static constexpr int kRivals = 4;
    static constexpr int kLanes = 5;
    static constexpr int kMaxDifficulty = 8;
    static constexpr int kRescoreSeconds = 120;
    static constexpr int kScoreAfterSeconds = 30;
    static constexpr int kFirstRescoreBack = 700;
    static constexpr int kPlayerNumber = -1;  // the player's entry among the standings
    static constexpr int kTrackMargin = 128;  // the boat's start from the canvas's left edge
    static constexpr int kTrackShort = 360;   // the canvas width the track does not use
    static constexpr float kSpeed = 200;      // units a second of a boat or a climber
    static constexpr float kLeastMove = 0.1f;
    static constexpr float kSandHeight = 750;
    static constexpr float kSandBottom = -600;
    static constexpr float kSandMarker = 80;

    using Rows = std::vector<SailboatItemConfigs>;
    using Lanes = std::array<SailboatItemInfo, kLanes>;

    struct Finished {
        int place = 0;
        int race = 0;
    };

    // The minutes after a race's start at which its rivals cross the line, for a row 0..8.
    static const std::array<int, kRivals>& FinishMinutes(int difficulty);

    // The current race's row: the race's own, the last once the races run out; null without rows.
    static const SailboatItemConfigs* Current(const Rows& rows, int level);
    static int Target(const Rows& rows, int level);
    // The row a finish of race `race` pays.
    static const SailboatItemConfigs* Paying(const RaceRow& row, const Rows& rows, int race);
    // The reward of a place, null for fourth and fifth.
    static const std::vector<CommodityItem>* PlaceReward(const SailboatItemConfigs& race, int place);

    // Points toward the race of target `target`, noting the moment they first reach it.
    static void AddPoints(RaceRecord& record, int target, int amount, int now);
    static void NewRace(RaceRecord& record, int now);
    // The rivals' simulation and everybody's place; the five lanes by place.
    static Lanes Refresh(const RaceRow& row, RaceRecord& record, int target, int now, bool isFirst, int playerId);
    // The player's entry: its id, the player's number, the points and the place.
    static SailboatItemInfo PlayerEntry(const RaceRecord& record, int playerId);
    // The five lanes by the row's place of each entry; a later entry takes a lane over.
    static Lanes Place(const RaceRow& row, const std::vector<const SailboatItemInfo*>& entries);
    // The finish: the record moves on to the next race.
    static Finished Finish(const RaceRow& row, RaceRecord& record);

    // A uniform draw from `from` (inclusive) toward `to` (exclusive), downward when `to` lies
    // below; `from` when they are equal.
    static int Between(int from, int to);
    // A rival's next score below `max`, around the player's `player`.
    static int RivalScore(int current, int max, int player);

    static bool IsPlayer(const SailboatItemInfo& entry) { return entry.number == kPlayerNumber; }
    // The player's user id as a number, 0 when it is none that fits.
    static int PlayerId(const std::string& userid);

    // Where a boat of `score` stands on a canvas `width` wide, and how long a move takes.
    static float BoatX(float width, int score, int target);
    static float MoveSeconds(float from, float to);
    // Where a Sand climber of `score` stands, and its marker's offset below it.
    static float ClimberY(int score, int target);
    static float MarkerOffset(float y);
};

}  // namespace game
