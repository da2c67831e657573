#pragma once

#include "engine/Math.h"
#include "events/common/BaileyActivityConfigs.h"
#include "events/common/CastlePickConfigs.h"
#include "events/common/PeakConfigs.h"
#include "events/common/TeamRanking.h"
#include "events/halloween/HalloweenPick.h"

namespace game {

class CanvasMgr;
struct HalloweenRow;

// A collection event's side activities' assets: the progress track, the ranking's bands, the
// pick game's chain and its milestones ("configs/HalloweenProgressData", ...).
struct HalloweenSideConfigs {
    BaileyActivityConfigs Progress;
    PeakConfigs Rank;
    CastlePickConfigs Pick;
    BaileyActivityConfigs Pass;

    // Read once per event; a missing asset is logged and empty.
    static const HalloweenSideConfigs& Of(const HalloweenRow& row);
};

// The side activities' ties to the running game: their day checks, the progress feed and the
// pick game's offer taken.
class HalloweenSides {
public:
    static void CheckPick(const HalloweenRow& row, int time, int day);
    static void CheckProgress(const HalloweenRow& row, int time, int day);
    // Progress points from a merge, an order or diamonds spent at `position` (world space).
    static void UpdateProgress(const HalloweenRow& row, int count, engine::Vec3 position);
    // Takes the open offer once it is paid for: its goods and the milestones reached paid and
    // recorded with the chain's move, saved once.
    static HalloweenPick::Taken TakePick(const HalloweenRow& row);
    // Refreshes the main panel's currency when it is open.
    static void CountInit(const HalloweenRow& row);

    // The team ranking: started at the first running step of days 4 to 7, once a record, for
    // 259000 s from then.
    static constexpr int kRankSeconds = 259000;
    static const RankingRow& RankRow(const HalloweenRow& row);
    static void CheckRank(const HalloweenRow& row, int time, int day);
    static void ShowRankPanel(const HalloweenRow& row, CanvasMgr& mgr);

private:
    static void FlyRow(const HalloweenRow& row, CanvasMgr& mgr);
    static void ShowPop(const HalloweenRow& row, CanvasMgr& mgr, int count, engine::Vec3 position);
};

}  // namespace game
