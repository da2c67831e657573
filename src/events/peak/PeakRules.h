#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/PeakData.h"
#include "events/common/PeakConfigs.h"
#include "net/WorldRankUser.h"

namespace game {

struct HeadFrameConfigs;

// The Peak race's rules, given its record and the server's values: who is in it, the store's
// price, the end reward and the server's rows as they may be shown.
class PeakRules {
public:
    static constexpr int kStorePoints = 20;
    static constexpr int kBonusItem = 170;
    static constexpr int kBonusPoints = 2000;
    static constexpr int kPodium = 3;
    static constexpr int kMaxRows = 150;
    static constexpr int kNameLength = 12;
    static constexpr int kTeamFactor = 1000;

    static bool InPeak(int missionId, int maxMissionId) { return missionId >= maxMissionId; }
    // The record of a new race: fresh but for the tutorial flag; the first store buy is free
    // with the shipped team.
    static PeakData Fresh(const PeakData& old, int maxMissionId, int teamId);
    // Whether the record's race still owes its end reward (the player took part, not yet paid).
    static bool Owed(const PeakData& data) { return data.IsEnd && !data.IsStart; }
    static bool ButtonShown(const PeakData& data, int left) { return left >= 1 && !data.IsStart; }
    // The race is over for the record: its time is up or the player is no longer in it.
    static bool Over(int left, bool inPeak) { return left < 1 || !inPeak; }
    // 0 for the first buy, then 2 (b - 1)^2 + 20.
    static int Price(int buyCount);
    // The band of `rank` and one item 170 per full 2000 points.
    static std::vector<CommodityItem> RewardList(const PeakConfigs& bands, int rank, int count);
    // The server's team number of a race; a cap past the 32-bit range sends the nearest.
    static int Team(int missionId);

    // A server row as it may be shown: head and frame known (else 0), the name cut to its
    // first characters and its tags escaped.
    static WorldRankUser Clean(WorldRankUser row, const HeadFrameConfigs& pictures);
    static std::string ShownName(std::string_view name);
};

}  // namespace game
