/*
 * Pure arithmetic over the track rows, the player's pass record and the schedule entry, with no
 * state of its own. Points are turned into a level first, and that level drives the claim check,
 * the payout and the heights. Reward lists pass through Resolve before Merge, so server rewards
 * are swapped for real items before amounts are added up.
 */
#include "store/season/FeierPassRules.h"

#include <algorithm>

#include "core/data/FeierPassData.h"
#include "core/schedule/FeierPassInfo.h"
#include "core/ExtendTools.h"
#include "core/PassTrack.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr float kContentTop = -350;
constexpr float kContentSpan = 350;

// Resolving has to come first: an unresolved server reward keeps an index in Count, and adding two
// of those would give a third, unrelated index.
void MergeAll(FeierPassRules::Items& into, const FeierPassRules::Items& list, const FeierPassInfo& info) {
    for (const CommodityItem& item : list)
        if (const auto resolved = FeierPassRules::Resolve(item, info)) FeierPassRules::Merge(into, *resolved);
}

}  // namespace

int FeierPassRules::Total(const Rows& rows, int i) { return PassTrack::Sum(rows, i); }

int FeierPassRules::ReachedLevel(const Rows& rows, int points) { return PassTrack::Reached(rows, points); }

FeierPassRules::Progress FeierPassRules::NextLevel(const Rows& rows, int points) {
    // An empty track has no last row to read, so it counts as complete at 0 of 0.
    if (rows.empty()) return {0, 0, true};
    if (IsComplete(rows, points)) return {rows.back().Count, rows.back().Count, true};
    // Below completion there is a row after the reached one, so level + 1 is a valid index, and at
    // level -1 it is row 0. With Counts 10 and 20 and 15 points, the level is 0 and the answer is
    // 5 of 20.
    const int level = ReachedLevel(rows, points);
    return {points - Total(rows, level), rows[static_cast<size_t>(level + 1)].Count, false};
}

bool FeierPassRules::WholeComplete(const Rows& rows, const FeierPassData& data) { return data.Count < AllCount(rows); }

bool FeierPassRules::RewardWholeComplete(const Rows& rows, const FeierPassData& data) {
    const size_t n = rows.size();
    return data.Normal.size() < n && (!data.IsVip || data.Vip.size() < n);
}

bool FeierPassRules::HasClaimable(const Rows& rows, const FeierPassData& data) {
    const int level = ReachedLevel(rows, data.Count);
    // Level -1 skips the loop, so nothing is claimable before the first row is reached.
    for (int i = 0; i <= level; ++i)
        if (!ExtendTools::Contains(data.Normal, i) || (data.IsVip && !ExtendTools::Contains(data.Vip, i))) return true;
    return false;
}

std::optional<CommodityItem> FeierPassRules::Resolve(const CommodityItem& item, const FeierPassInfo& info) {
    if (item.Type != CommodityType::Network) return item;
    // For this kind Count is an index, not an amount. The sign is tested before the cast, because
    // a negative value would become a huge size_t.
    if (item.Count >= 0 && item.Count < static_cast<int>(info.List.size())) return info.List[static_cast<size_t>(item.Count)];
    engine::Log::Warning("FeierPass: server reward ", item.Count, " is not in the server's list of ", info.List.size(),
                         "; it is skipped");
    return std::nullopt;
}

FeierPassRules::Items FeierPassRules::ResolveList(const Items& list, const FeierPassInfo& info) {
    Items out;
    for (const CommodityItem& item : list)
        if (const auto resolved = Resolve(item, info)) out.push_back(*resolved);
    return out;
}

FeierPassItemConfigs FeierPassRules::ResolveRow(const FeierPassItemConfigs& row, const FeierPassInfo& info) {
    // Works on a copy, so the configured row keeps its server entries.
    FeierPassItemConfigs copy = row;
    copy.Normal = ResolveList(row.Normal, info);
    copy.Vip = ResolveList(row.Vip, info);
    return copy;
}

void FeierPassRules::Merge(Items& list, const CommodityItem& item) {
    const auto same = std::find_if(list.begin(), list.end(), [&item](const CommodityItem& c) {
        return c.Type == item.Type && c.ItemId == item.ItemId;
    });
    // The first entry keeps its place and takes the sum: 2 and then 3 of one item become a single
    // entry of 5.
    if (same != list.end()) same->Count += item.Count;
    else list.push_back(item);
}

FeierPassRules::Items FeierPassRules::VipList(const Rows& rows, const FeierPassData& data, const FeierPassInfo& info,
                                              int now) {
    Items list;
    int total = 0;
    for (const FeierPassItemConfigs& row : rows) {
        total += row.Count;
        // total already includes this row, so it is the row's own threshold. From the moment now
        // equals End, only reached rows count.
        if (now < info.End || data.Count >= total) MergeAll(list, row.Vip, info);
    }
    return list;
}

FeierPassRules::Items FeierPassRules::PayoutList(const Rows& rows, const FeierPassData& data, const FeierPassInfo& info) {
    Items list;
    const int level = ReachedLevel(rows, data.Count);
    for (int i = 0; i <= level; ++i) {
        const FeierPassItemConfigs& row = rows[static_cast<size_t>(i)];
        if (!ExtendTools::Contains(data.Normal, i)) MergeAll(list, row.Normal, info);
        // The two tracks are checked separately, so a row claimed on one can still pay on the
        // other. The record is const here: a second call with the same record returns the same
        // list.
        if (data.IsVip && !ExtendTools::Contains(data.Vip, i)) MergeAll(list, row.Vip, info);
    }
    return list;
}

std::vector<float> FeierPassRules::Distance(const Rows& rows, int points) {
    std::vector<float> heights;
    const int level = ReachedLevel(rows, points);
    float h = 0;
    for (int i = 0; i <= level; ++i) {
        h += i == 0 ? kFirstRowHeight : kRowHeight;
        heights.push_back(h);
    }
    return heights;
}

float FeierPassRules::TargetHeight(const Rows& rows, int points) {
    if (rows.empty() || IsComplete(rows, points)) return VineHeight(rows);
    const int level = ReachedLevel(rows, points);
    const Progress p = NextLevel(rows, points);
    const float f = level < 0 ? kFirstRowHeight : kRowHeight;
    // Takes off the 50 by which the first row is shorter. At level 0, halfway to the next, the
    // height is 200 + 100 - 50 = 250, midway between 150 and 350.
    const float g = level < 0 ? 0.0f : 50.0f;
    const float part = p.need > 0 ? f * static_cast<float>(p.have) / static_cast<float>(p.need) : 0.0f;
    return static_cast<float>(level + 1) * kRowHeight + part - g;
}

float FeierPassRules::ContentY(float h, float contentHeight) {
    // The outer min comes last, so the result never rises above -350, even for short content. With
    // content 2050 high, h 100 gives -350, h 500 gives -500 and h 1900 stops at -1700.
    return std::min(kContentTop, std::max(-h, kContentSpan - contentHeight));
}

}  // namespace game
