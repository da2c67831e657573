/*
 * Computes a race from plain inputs: the rival's timetable, the asked items and the rival's head,
 * then the steps the record takes as the player hands items in. Randomness comes in through the
 * Pick and Spread callbacks and the time through `now`, so equal inputs give equal results. HandIn
 * moves Index and clocks the race at its last checkpoint; FinishRound then judges it, picks the
 * rewards and resets the record. FinishTime below zero means not yet clocked.
 */
#include "events/racing/RacingRules.h"

#include <algorithm>

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceType.h"
#include "core/data/RacingData.h"
#include "engine/Log.h"

namespace game {
namespace {

// Both ends count: {Tool, 4, 5} admits levels 4 and 5.
struct Range {
    PieceType chain;
    int from;
    int to;
};

using P = PieceType;

// Item levels asked for, per chain, by the player's level band.
const std::vector<Range>& BandOf(int playerLevel) {
    static const std::vector<Range> upTo10 = {{P::Cleaning, 6, 9}, {P::Clothing, 6, 9}, {P::Tool, 4, 5}, {P::Hat, 4, 5}};
    static const std::vector<Range> upTo20 = {{P::Cleaning, 6, 10}, {P::Clothing, 6, 10}, {P::Tool, 4, 5},
                                              {P::Hat, 4, 5},       {P::Fish, 4, 7},       {P::Photo, 2, 5}};
    static const std::vector<Range> upTo30 = {{P::Cleaning, 7, 10}, {P::Clothing, 7, 10}, {P::Tool, 4, 5},
                                              {P::Hat, 4, 5},       {P::Fish, 4, 7},       {P::Photo, 4, 5},
                                              {P::Shell, 5, 8},     {P::Food, 4, 8},       {P::Drink, 4, 5}};
    static const std::vector<Range> above = {{P::Cleaning, 7, 11}, {P::Clothing, 7, 11}, {P::Tool, 4, 5},
                                             {P::Hat, 4, 5},       {P::Fish, 5, 8},       {P::Photo, 4, 6},
                                             {P::Shell, 5, 9},     {P::Food, 5, 9},       {P::Drink, 4, 5}};
    // The first limit that holds decides, so level 10 still gets upTo10 and level 11 gets upTo20.
    // The tables are function statics, which keeps the returned reference valid.
    if (playerLevel <= 10) return upTo10;
    if (playerLevel <= 20) return upTo20;
    if (playerLevel <= 30) return upTo30;
    return above;
}

}  // namespace

int RacingRules::GetRound(int level) { return level <= 0 ? 4 : level == 1 ? 5 : 6; }

std::vector<int> RacingRules::RivalTimes(int now, int difficulty, int rounds, const Spread& spread) {
    if (difficulty < 0 || difficulty > kMaxDifficulty) {
        engine::Log::Warning("Racing: difficulty ", difficulty, " is out of 0..8; it is clamped");
        difficulty = std::clamp(difficulty, 0, kMaxDifficulty);
    }
    std::vector<int> times;
    // Fewer than two rounds would make the divisor of `width` zero or negative, so the list stays
    // empty.
    if (rounds < 2) return times;
    const float total = static_cast<float>(kRivalTimes[static_cast<size_t>(difficulty)]);
    const float step = total / static_cast<float>(rounds + 1);
    // The random extras together add at most one step, which keeps the drawn times short of the
    // total. With 600 seconds and 4 rounds, step is 120 and width 40, so the latest offsets are
    // 160, 320 and 480 before the fixed last one at 600.
    const float width = step / static_cast<float>(rounds - 1);
    const float start = static_cast<float>(now);
    float sum = 0;
    for (int i = 0; i < rounds - 1; ++i) {
        sum += step + spread(width);
        times.push_back(static_cast<int>(start + sum));
    }
    times.push_back(static_cast<int>(start + total));
    return times;
}

std::vector<int> RacingRules::Candidates(const std::vector<MergeItemInfoExcelItem>& rows, int playerLevel) {
    const std::vector<Range>& band = BandOf(playerLevel);
    std::vector<int> ids;
    for (const MergeItemInfoExcelItem& row : rows)
        for (const Range& range : band)
            if (row.MergeType == static_cast<int>(range.chain) && row.Level >= range.from && row.Level <= range.to) {
                // One matching range is enough; leaving the loop here keeps a row from being
                // listed twice.
                ids.push_back(row.Id);
                break;
            }
    return ids;
}

std::vector<int> RacingRules::DrawItems(std::vector<int> candidates, int rounds, const Pick& pick) {
    std::vector<int> items;
    if (candidates.empty()) {
        engine::Log::Error("Racing: the level band offers no item; the race asks for none");
        return items;
    }
    if (static_cast<int>(candidates.size()) < rounds)
        engine::Log::Warning("Racing: the level band offers ", candidates.size(), " items for ", rounds, " rounds; some repeat");
    // Keeps the full list, since the draws below empty `candidates`. With 4 candidates and 6
    // rounds, the first four items differ, then the list is refilled for the last two.
    const std::vector<int> all = candidates;
    for (int i = 0; i < rounds; ++i) {
        if (candidates.empty()) candidates = all;
        const int at = std::clamp(pick(static_cast<int>(candidates.size())), 0, static_cast<int>(candidates.size()) - 1);
        items.push_back(candidates[static_cast<size_t>(at)]);
        candidates.erase(candidates.begin() + at);
    }
    return items;
}

int RacingRules::DrawHead(int headCount, int ownHead, const Pick& pick) {
    std::vector<int> heads;
    for (int i = 0; i < headCount; ++i)
        if (i != ownHead) heads.push_back(i);
    if (heads.empty()) {
        engine::Log::Warning("Racing: no head besides the player's; the rival takes head 0");
        return 0;
    }
    return heads[static_cast<size_t>(std::clamp(pick(static_cast<int>(heads.size())), 0, static_cast<int>(heads.size()) - 1))];
}

// A time equal to now is not yet passed, which agrees with Won, where a tie goes to the player.
int RacingRules::RivalProgress(const std::vector<int>& times, int now) {
    return static_cast<int>(std::count_if(times.begin(), times.end(), [now](int t) { return t < now; }));
}

bool RacingRules::Clock(RacingData& data, int now) {
    if (data.Index < GetRound(data.Level) || data.FinishTime >= 0) return false;
    data.FinishTime = now;
    return true;
}

// Does not check that the race is complete: an unclocked FinishTime of -1 would pass as early.
// PlayerLeads therefore looks at Index first.
bool RacingRules::Won(const RacingData& data) { return !data.Times.empty() && data.FinishTime <= data.Times.back(); }

bool RacingRules::PlayerLeads(const RacingData& data, int rivalProgress) {
    if (data.Index < GetRound(data.Level)) return data.Index >= rivalProgress;
    return Won(data);
}

const FeierPassItemConfigs* RacingRules::RewardRow(const Rows& rows, int level) {
    if (rows.empty()) return nullptr;
    return &rows[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))];
}

void RacingRules::HandIn(RacingData& data, int now) {
    // Must come before Clock, which compares Index with the round count: at level 0, the step from
    // 3 to 4 sets the finish time.
    ++data.Index;
    Clock(data, now);
}

RacingRules::Finish RacingRules::FinishRound(RacingData& data, const Rows& rows) {
    Finish finish;
    // The result and the reward row are read before the resets below, because both depend on the
    // old FinishTime and Level.
    finish.won = Won(data);
    if (const FeierPassItemConfigs* row = RewardRow(rows, data.Level)) finish.rewards = finish.won ? row->Vip : row->Normal;
    else engine::Log::Error("Racing: no reward rows; the race pays nothing");
    data.IsPop = true;
    data.Level += 1;
    data.Index = 0;
    data.FinishTime = -1;
    // One step up for a win and one down for a loss, held within 0..8: a win at 8 stays at 8, a
    // loss at 0 stays at 0.
    data.Difficulty = finish.won ? std::min(data.Difficulty + 1, kMaxDifficulty) : std::max(0, data.Difficulty - 1);
    data.Ranking.push_back(finish.won ? 1 : 2);
    return finish;
}

}  // namespace game
