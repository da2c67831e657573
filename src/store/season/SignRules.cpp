/*
 * Keeps the sign-in record: which day of the week is current, how far the long cycle has got, and
 * what has been claimed. Roll moves the record to a new game day, and the claim methods read the
 * state it leaves, so it has to run before they are asked about that day. A claim checks its
 * conditions, writes its mark into the record and returns a copy of the row's items, so a repeated
 * call returns an empty list. Both Week and Accumulate count from zero.
 */
#include "store/season/SignRules.h"

#include <algorithm>
#include <limits>

#include "core/data/SignData.h"
#include "core/ExtendTools.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Json.h"
#include "store/season/SignConfigs.h"

namespace game {
const SignConfigs& SignConfigs::Shipped() {
    static const SignConfigs configs = [] {
        SignConfigs data;
        const auto text = engine::Resources::LoadText("configs/SignConfigs");
        if (!text || !engine::Json::Read(*text, data))
            engine::Log::Error("SignConfigs: configs/SignConfigs is missing or unreadable; the sign-in pays nothing");
        return data;
    }();
    return configs;
}

void SignRules::Roll(SignData& data, int64_t day) {
    // Negative days become 0 and oversized ones stop at the int limit, so a negative stored Day
    // can only mean that no roll has happened yet.
    const int today = static_cast<int>(std::clamp<int64_t>(day, 0, std::numeric_limits<int>::max()));
    if (data.Day < 0) data.Day = today;
    if (data.Day >= today) return;
    // Counts rolls, not calendar days: after a gap of five days Accumulate still rises by one.
    // From 29 it returns to 0 and the box claims start afresh.
    if (++data.Accumulate > kCycle - 1) {
        data.Accumulate = 0;
        data.GetAccumulate.clear();
    }
    const bool consecutive = today == data.Day + 1;
    // The week moves on only from a claimed day to the very next one. With Week 2 claimed on day
    // 10, day 11 gives Week 3, while day 12 starts over at 0, as does the day after Week 6.
    if (consecutive && data.Week + 1 <= kWeek - 1 && ExtendTools::Contains(data.GetWeek, data.Week)) {
        ++data.Week;
    } else {
        data.Week = 0;
        data.GetWeek.clear();
        data.GetVideo.clear();
    }
    data.Day = today;
}

bool SignRules::TakePop(SignData& data, int level) {
    if (!data.IsPop || level <= kPopLevel) return false;
    data.IsPop = false;
    return true;
}

bool SignRules::TodayClaimed(const SignData& data) { return ExtendTools::Contains(data.GetWeek, data.Week); }

const SignItemConfigs* SignRules::DayRow(const SignConfigs& configs, int position) {
    if (configs.List.empty() || position < 0) return nullptr;
    // A table shorter than a week repeats: with 5 rows, position 6 reads row 1.
    return &configs.List[static_cast<size_t>(position % kWeek) % configs.List.size()];
}

// Box indices count from one and Accumulate from zero, so a box with Index 7 opens at Accumulate
// 6, and its claim is stored as 6.
bool SignRules::BoxReached(const SignData& data, const SignItemConfigs& box) { return data.Accumulate + 1 >= box.Index; }

bool SignRules::BoxClaimed(const SignData& data, const SignItemConfigs& box) {
    return ExtendTools::Contains(data.GetAccumulate, box.Index - 1);
}

int SignRules::FirstUnreachedBox(const SignData& data, const SignConfigs& configs) {
    for (size_t k = 0; k < configs.Reward.size(); ++k)
        if (!BoxReached(data, configs.Reward[k])) return static_cast<int>(k);
    return -1;
}

SignRules::Items SignRules::ClaimToday(SignData& data, const SignConfigs& configs) {
    const SignItemConfigs* row = DayRow(configs, data.Week);
    if (!row || TodayClaimed(data)) return {};
    data.GetWeek.push_back(data.Week);
    return row->Items;
}

SignRules::Items SignRules::ClaimVideo(SignData& data, const SignConfigs& configs, int position) {
    const SignItemConfigs* row = DayRow(configs, position);
    if (!row || !ExtendTools::Contains(data.GetWeek, position) || ExtendTools::Contains(data.GetVideo, position)) return {};
    data.GetVideo.push_back(position);
    return row->Items;
}

SignRules::Items SignRules::ClaimBox(SignData& data, const SignConfigs& configs, int box) {
    if (box < 0 || box >= static_cast<int>(configs.Reward.size())) return {};
    const SignItemConfigs& row = configs.Reward[static_cast<size_t>(box)];
    if (!BoxReached(data, row) || BoxClaimed(data, row)) return {};
    data.GetAccumulate.push_back(row.Index - 1);
    return row.Items;
}

}  // namespace game
