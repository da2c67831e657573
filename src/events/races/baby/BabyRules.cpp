/*
 * Holds the track's rules as functions over the saved BabyData and the configured prices. TrackOf
 * flattens a level into prices and section ends, which the purchase, reward and completion checks
 * read. Bought steps and the partner's due moves both append to Get, so its size is at once the
 * number of steps taken and the index of the next. Times and Counts are parallel lists, and
 * GetTimes names applied moves by their index in them.
 */
#include "events/races/baby/BabyRules.h"

#include <algorithm>

#include "core/data/BabyData.h"
#include "engine/Log.h"

namespace game {
namespace {

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

BabyRules::Track BabyRules::TrackOf(const BabyConfigs& configs, int level) {
    Track track;
    // A level out of range gives an empty track, which has nothing to buy and is never complete.
    if (level < 0 || level >= static_cast<int>(configs.List.size())) return track;
    int end = 0;
    for (const BabyItemSectionConfigs& section : configs.List[static_cast<size_t>(level)].List) {
        track.prices.insert(track.prices.end(), section.Items.begin(), section.Items.end());
        end += static_cast<int>(section.Items.size());
        // Ends are running totals: sections of 3 and 4 steps give 3 and 7.
        track.ends.push_back(end);
    }
    return track;
}

int BabyRules::Tokens(float r, bool boost) { return r <= kTokenChance ? (boost ? 2 : 1) : 0; }

BabyRules::Buy BabyRules::BuyStep(BabyData& data, const Track& track, int index) {
    // Only the next step can be bought, which keeps Get an unbroken run from 0. The second test
    // stops a purchase past the last step.
    if (index != static_cast<int>(data.Get.size()) || index >= static_cast<int>(track.prices.size())) return Buy::NotNext;
    const int price = track.prices[static_cast<size_t>(index)];
    if (data.Count < price) return Buy::TooFew;
    data.Get.push_back(index);
    data.Count -= price;
    return Buy::Bought;
}

const std::array<BabyRules::Bucket, 8>& BabyRules::Buckets() {
    static const std::array<Bucket, 8> buckets{{{1, 30, 1}, {30, 60, 1}, {60, 120, 1}, {120, 360, 2},
                                                {360, 720, 1}, {720, 1440, 1}, {1440, 2880, 1}, {2880, 4320, 1}}};
    return buckets;
}

// Adds a partner move and keeps Times sorted. In bucket 3, 400 minutes is clamped to 359, so the
// move falls 21540 seconds after now and is worth two steps.
void BabyRules::Schedule(BabyData& data, int now, int bucket, int minutes) {
    const Bucket& b = Buckets()[static_cast<size_t>(std::clamp(bucket, 0, 7))];
    const int t = now + 60 * std::clamp(minutes, b.from, b.to - 1);
    // A move at an equal time goes after those already there.
    const auto at = std::upper_bound(data.Times.begin(), data.Times.end(), t);
    const auto p = at - data.Times.begin();
    data.Times.insert(at, t);
    // The step count goes in at the same position, so both lists stay in line; the min keeps the
    // insert inside a shorter Counts.
    data.Counts.insert(data.Counts.begin() + std::min<std::ptrdiff_t>(p, static_cast<std::ptrdiff_t>(data.Counts.size())), b.steps);
}

int BabyRules::ApplyDue(BabyData& data, int now) {
    int steps = 0;
    for (int i = 0; i < static_cast<int>(data.Times.size()) && i < static_cast<int>(data.Counts.size()); ++i) {
        // An index already in GetTimes is skipped, so repeated calls do not apply a move twice.
        if (now < data.Times[static_cast<size_t>(i)] || Holds(data.GetTimes, i)) continue;
        data.GetTimes.push_back(i);
        for (int k = 0; k < data.Counts[static_cast<size_t>(i)]; ++k) {
            const int step = static_cast<int>(data.Get.size());
            // With three steps taken, a due move of two adds steps 3 and 4 to both lists. No
            // tokens are spent.
            data.Other.push_back(step);
            data.Get.push_back(step);
            ++steps;
        }
    }
    return steps;
}

// Gives the lowest finished section not yet paid, or -1. With ends 3 and 7, seven steps taken and
// section 0 paid, it gives 1.
int BabyRules::SectionDue(const BabyData& data, const Track& track) {
    const int taken = static_cast<int>(data.Get.size());
    for (int k = 0; k < static_cast<int>(track.ends.size()); ++k)
        if (taken >= track.ends[static_cast<size_t>(k)] && !Holds(data.Reward, k)) return k;
    return -1;
}

bool BabyRules::Complete(const BabyData& data, const Track& track) {
    return !track.ends.empty() && static_cast<int>(data.Get.size()) >= track.Steps();
}

// Count is left alone, so unspent tokens carry over to the next baby.
void BabyRules::NextLevel(BabyData& data) {
    data.Level += 1;
    data.Counts.clear();
    data.Times.clear();
    data.GetTimes.clear();
    data.Get.clear();
    data.Other.clear();
    data.Reward.clear();
    data.PlayerHead = -1;
    data.PlayerName.clear();
}

// Repairs a loaded record in a fixed order: the lists are cut to equal length first, because the
// applied indices are then checked against what is left.
void BabyRules::Sanitize(BabyData& data) {
    if (data.Times.size() != data.Counts.size()) {
        engine::Log::Warning("BabyRules: ", data.Times.size(), " move times but ", data.Counts.size(), " move steps; the unmatched are dropped");
        const size_t n = std::min(data.Times.size(), data.Counts.size());
        data.Times.resize(n);
        data.Counts.resize(n);
    }
    // With three moves left, applied indices 0, 4 and 0 become just 0: 4 names no move and the
    // second 0 is a duplicate.
    std::vector<int> applied;
    for (const int i : data.GetTimes) {
        if (i >= 0 && i < static_cast<int>(data.Times.size()) && !Holds(applied, i)) applied.push_back(i);
        else engine::Log::Warning("BabyRules: an applied move ", i, " names no move; it is dropped");
    }
    data.GetTimes = std::move(applied);
    // Schedule's search needs sorted times. Sorting here would make the applied indices name other
    // moves, so all three lists are emptied; steps already in Get stay.
    if (!std::is_sorted(data.Times.begin(), data.Times.end())) {
        engine::Log::Warning("BabyRules: the move times were out of order; the moves are dropped");
        data.Times.clear();
        data.Counts.clear();
        data.GetTimes.clear();
    }
}

}  // namespace game
