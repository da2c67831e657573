#pragma once

#include <cstdint>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

struct SignData;
struct SignConfigs;
struct SignItemConfigs;

// The sign-in's record keeping: the daily roll of the week and the thirty-day cycle, and the
// claims. A claim records itself and hands back what to pay; the caller pays and saves at once.
class SignRules {
public:
    using Items = std::vector<CommodityItem>;

    static constexpr int kWeek = 7;
    static constexpr int kCycle = 30;
    static constexpr int kPopLevel = 5;

    // The roll for game day `day`.
    static void Roll(SignData& data, int64_t day);
    // Whether the sign-in opens itself now (above level 5, once a day); clears the chance.
    static bool TakePop(SignData& data, int level);

    static bool TodayClaimed(const SignData& data);
    static const SignItemConfigs* DayRow(const SignConfigs& configs, int position);
    static bool BoxReached(const SignData& data, const SignItemConfigs& box);
    static bool BoxClaimed(const SignData& data, const SignItemConfigs& box);
    // The first box not reached yet, or -1.
    static int FirstUnreachedBox(const SignData& data, const SignConfigs& configs);

    // Today's reward; nothing when it is already claimed.
    static Items ClaimToday(SignData& data, const SignConfigs& configs);
    // A claimed day of this week once more by video; nothing when unclaimed or already repeated.
    static Items ClaimVideo(SignData& data, const SignConfigs& configs, int position);
    // A reached box not claimed yet; nothing otherwise.
    static Items ClaimBox(SignData& data, const SignConfigs& configs, int box);
};

}  // namespace game
