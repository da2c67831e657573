/*
 * Works out what the task track deals, counts, claims and pays, changing only the CastleData it is
 * given and leaving panels and saving to its callers. Deal fills Configs with tasks, Feed raises
 * their counts, and TakeClaim turns reached steps into points added to data.Count, which decides
 * the reached rows of the reward track. At the end PayoutList has to run before RecordPayout,
 * because both skip rows already recorded. An ordinary task's Received holds claimed step indexes,
 * while the merge task's holds one number, its claimed cycles.
 */
#include "events/castle/CastleRules.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/ExtendTools.h"
#include "core/PassTrack.h"
#include "engine/Log.h"
#include "events/castle/CastleConfigs.h"
#include "store/season/FeierPassRules.h"

namespace game {
namespace {

// Deal drops one entry by an index drawn from 3, so the length and that draw must change together.
constexpr PieceType kCurrencies[] = {PieceType::Coin, PieceType::Gem, PieceType::Energy};

const CastleItemConfigs* PickRow(const std::vector<const CastleItemConfigs*>& rows, const CastleRules::Pick& pick) {
    if (rows.empty()) return nullptr;
    const int n = static_cast<int>(rows.size());
    const int i = pick ? pick(n) : 0;
    return rows[static_cast<size_t>(std::clamp(i, 0, n - 1))];
}

void AddTask(CastleData& data, PieceType type, const CastleItemConfigs* row) {
    if (!row) {
        engine::Log::Error("CastleRules: the task pool has no row of kind ", static_cast<int>(type), "; that task is left out");
        return;
    }
    CastleConfigData task;
    task.Type = type;
    task.List = row->List;
    data.Configs.push_back(std::move(task));
}

// Points paid by the reached rows, walked with their running sum.
template <class F>
void ForReached(const CastleRules::Rows& rows, int points, F&& f) {
    const int last = PassTrack::Reached(rows, points);
    for (int i = 0; i <= last; ++i) f(i, rows[static_cast<size_t>(i)]);
}

}  // namespace

int CastleRules::Points(PieceType type, int value) {
    switch (type) {
        // Integer division drops the remainder: a coin step of 100 brings 33 points, an energy
        // step of 25 brings 12.
        case PieceType::Coin: return value / 3;
        case PieceType::Gem: return value * 5;
        case PieceType::Energy: return value / 2;
        case PieceType::CastleTask: return value * 20;
        case PieceType::CastleMerge: return value;
        default: return 0;
    }
}

int CastleRules::Multiply(int points, float mul) {
    if (!std::isfinite(mul)) {
        engine::Log::Warning("CastleRules: the multiplier is not a number; the claim counts once");
        mul = 1;
    }
    const float product = static_cast<float>(points) * mul;
    // Converting a float beyond the range of int is undefined, so the product is tested before the
    // cast; 2.0e9 lies just under the limit of 2147483647.
    if (!(std::fabs(product) < 2.0e9f)) {
        engine::Log::Warning("CastleRules: a claim of ", points, " x ", mul, " is out of range; it counts once");
        return points;
    }
    // The cast cuts the fraction: 35 points x 1.5 is 52.5 and counts 52.
    return static_cast<int>(product);
}

void CastleRules::Deal(CastleData& data, const CastleConfigs& pool, const Pick& pick) {
    int mergeCount = 0;
    int mergeClaimed = 0;
    // Deal pushes the merge task last, so the old set's last entry is the one whose progress
    // carries over. Both numbers are copied before clear(), which destroys that entry.
    if (!data.Configs.empty()) {
        const CastleConfigData& last = data.Configs.back();
        mergeCount = last.Count;
        mergeClaimed = MergeClaimed(last);
    }
    data.Configs.clear();
    data.IsRefreshData = false;
    std::map<PieceType, std::vector<const CastleItemConfigs*>> kinds;
    for (const CastleItemConfigs& row : pool.List) kinds[row.Type].push_back(&row);
    // Indexing the map gives an empty list for a kind the pool lacks, so PickRow returns null and
    // AddTask logs it.
    AddTask(data, PieceType::CastleTask, PickRow(kinds[PieceType::CastleTask], pick));
    // A draw of 1 drops gem and leaves coin and energy; without a pick function coin is dropped.
    const int dropped = pick ? std::clamp(pick(3), 0, 2) : 0;
    for (int k = 0; k < 3; ++k)
        if (k != dropped) AddTask(data, kCurrencies[k], PickRow(kinds[kCurrencies[k]], pick));
    const auto& merges = kinds[PieceType::CastleMerge];
    CastleConfigData merge;
    merge.Type = PieceType::CastleMerge;
    // The task is pushed even without a row, so the count survives and the last place still
    // belongs to the merge task.
    if (merges.empty()) engine::Log::Error("CastleRules: the task pool has no merge row; the merge task has no step");
    else merge.List = merges.front()->List;
    merge.Count = mergeCount;
    merge.Received = {mergeClaimed};
    data.Configs.push_back(std::move(merge));
}

bool CastleRules::Feed(CastleData& data, PieceType kind, int value) {
    // A positive value also keeps the INT32_MAX - value below from overflowing.
    if (value <= 0 || data.IsCollectAll) return false;
    for (CastleConfigData& task : data.Configs) {
        if (task.Type != kind) continue;
        // Progress past every target changes nothing, so it may stop growing there.
        task.Count = task.Count > INT32_MAX - value ? INT32_MAX : task.Count + value;
        return true;
    }
    return false;
}

int CastleRules::MergeClaimed(const CastleConfigData& task) { return task.Received.empty() ? 0 : task.Received.front(); }

bool CastleRules::StepClaimable(const CastleConfigData& task, size_t step) {
    // Only whole cycles count: a count of 250 with 1 cycle claimed gives 250 / 100 = 2, above 1,
    // so step 0 is claimable.
    if (task.Type == PieceType::CastleMerge) return step == 0 && MergeClaimed(task) < task.Count / kMergeCycle;
    return step < task.List.size() && task.Count >= task.List[step] && !ExtendTools::Contains(task.Received, static_cast<int>(step));
}

bool CastleRules::Claimable(const CastleData& data) {
    for (const CastleConfigData& task : data.Configs) {
        const size_t steps = task.Type == PieceType::CastleMerge ? 1 : task.List.size();
        for (size_t j = 0; j < steps; ++j)
            if (StepClaimable(task, j)) return true;
    }
    return false;
}

CastleRules::Claim CastleRules::TakeClaim(CastleData& data) {
    Claim claim;
    int sum = 0;
    for (CastleConfigData& task : data.Configs) {
        if (task.Type == PieceType::CastleMerge) {
            if (!StepClaimable(task, 0)) continue;
            const int cycles = task.Count / kMergeCycle;
            // With a count of 350 and 1 cycle claimed, cycles is 3 and obtain is (3 - 1) x 100 =
            // 200. The count itself is not lowered, so the remaining 50 goes toward the fourth
            // cycle.
            const int obtain = (cycles - MergeClaimed(task)) * kMergeCycle;
            if (task.Received.empty()) task.Received.push_back(cycles);
            else task.Received.front() = cycles;
            sum += Points(task.Type, obtain);
            claim.steps.push_back({task.Type, task.List.empty() ? 0 : task.List.front(), obtain});
            continue;
        }
        for (size_t j = 0; j < task.List.size(); ++j) {
            if (!StepClaimable(task, j)) continue;
            task.Received.push_back(static_cast<int>(j));
            sum += Points(task.Type, task.List[j]);
            // The step carries the raw target; only the sum gets the converted points.
            claim.steps.push_back({task.Type, task.List[j], task.List[j]});
        }
    }
    // The multiplier falls on the whole sum, so the fraction is cut once and not per step. The
    // claimed marks set above make a repeated call bring 0 points until progress grows.
    claim.points = Multiply(sum, data.Mul);
    data.Count += claim.points;
    return claim;
}

bool CastleRules::RewardWholeComplete(const Rows& rows, const CastleData& data) {
    const size_t n = rows.size();
    return data.Normal.size() < n && (!data.IsVip || data.Vip.size() < n);
}

bool CastleRules::AutoRefresh(const Rows& rows, const CastleData& data) { return data.Count < PassTrack::Total(rows); }

int CastleRules::ClaimableCount(const Rows& rows, const CastleData& data) {
    int count = 0;
    ForReached(rows, data.Count, [&](int i, const FeierPassItemConfigs&) {
        count += ExtendTools::Contains(data.Normal, i) ? 0 : 1;
        count += data.IsVip && !ExtendTools::Contains(data.Vip, i) ? 1 : 0;
    });
    for (const CastleConfigData& task : data.Configs) {
        if (task.Type == PieceType::CastleMerge) {
            if (StepClaimable(task, 0)) count += static_cast<int>(std::max<size_t>(1, task.List.size()));
            continue;
        }
        for (size_t j = 0; j < task.List.size(); ++j) count += StepClaimable(task, j) ? 1 : 0;
    }
    return count;
}

CastleRules::Items CastleRules::VipList(const Rows& rows, const CastleData& data, bool ended) {
    Items list;
    // With no rows, last is -1 and the list stays empty. Rows already in data.Vip are not left
    // out, unlike in PayoutList.
    const int last = ended ? PassTrack::Reached(rows, data.Count) : static_cast<int>(rows.size()) - 1;
    for (int i = 0; i <= last; ++i)
        for (const CommodityItem& item : rows[static_cast<size_t>(i)].Vip) FeierPassRules::Merge(list, item);
    return list;
}

CastleRules::Items CastleRules::PayoutList(const Rows& rows, const CastleData& data) {
    Items list;
    ForReached(rows, data.Count, [&](int i, const FeierPassItemConfigs& row) {
        if (!ExtendTools::Contains(data.Normal, i))
            for (const CommodityItem& item : row.Normal) FeierPassRules::Merge(list, item);
        if (data.IsVip && !ExtendTools::Contains(data.Vip, i))
            for (const CommodityItem& item : row.Vip) FeierPassRules::Merge(list, item);
    });
    return list;
}

// Uses the same tests as PayoutList, so it marks exactly the rows that list covered, provided
// data.Count and IsVip have not changed in between; a second call adds nothing.
void CastleRules::RecordPayout(const Rows& rows, CastleData& data) {
    ForReached(rows, data.Count, [&](int i, const FeierPassItemConfigs&) {
        if (!ExtendTools::Contains(data.Normal, i)) data.Normal.push_back(i);
        if (data.IsVip && !ExtendTools::Contains(data.Vip, i)) data.Vip.push_back(i);
    });
}

CastleRules::Card CastleRules::CardOf(const CastleConfigData& task) {
    Card card;
    if (task.Type == PieceType::CastleMerge) {
        // A count of 230 shows "30/100", and a whole multiple of 100 the done mark.
        const int r = task.Count % kMergeCycle;
        card.done = r == 0;
        if (!card.done) card.progress = std::to_string(r) + "/" + std::to_string(kMergeCycle);
        return card;
    }
    if (task.Received.size() >= task.List.size()) {
        card.hidden = true;
        return card;
    }
    // Among the unclaimed steps a later target above the count overrides a done mark. With targets
    // 10, 20, 30, none claimed, and a count of 20, the 10 matches no branch, 20 sets the done
    // mark, and 30 clears it and shows "20/30".
    for (size_t i = 0; i < task.List.size(); ++i) {
        if (ExtendTools::Contains(task.Received, static_cast<int>(i))) continue;
        const int target = task.List[i];
        if (i + 1 == task.List.size() && target < task.Count) {
            card.hidden = true;
            return card;
        }
        if (task.Count == target) {
            card.done = true;
            card.progress.clear();
            continue;
        }
        if (target > task.Count) {
            card.done = false;
            card.progress = std::to_string(task.Count) + "/" + std::to_string(target);
            return card;
        }
    }
    return card;
}

}  // namespace game
