/*
 * Runs the darts game's level cycle on a BalloonData record and holds no state of its own.
 * AddSpent turns energy into darts, Layout deals rewards, prize and blanks over a wall, and Hit
 * marks a balloon and says what it held. RewardOf then reads the reward, and Finish moves to the
 * next level. Finish empties the list, so references to its balloons must not be used afterwards.
 */
#include "events/balloon/BalloonRules.h"

#include <algorithm>
#include <cmath>

#include "core/data/BalloonData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/balloon/BalloonConfigs.h"

namespace game {
namespace {

// The wall's margins inside the canvas: 50 at the sides, 300 at the bottom, 480 at the top.
constexpr float kSide = 50;
constexpr float kBottom = 300;
constexpr float kTop = 480;
constexpr float kRowLift = 90;

// Gives an offset either sign with even odds, so a draw from 0 to e / 3 shifts a balloon up to a
// third of a cell both ways.
float Signed(float value) { return engine::Random::Value() >= 0.5f ? value : -value; }

}  // namespace

// With Count at 40, spending 130 makes 170, pays one dart and keeps 120; the next positive spend
// pays another. A count of zero or less changes nothing, even when enough is stored.
bool BalloonRules::AddSpent(BalloonData& data, int count) {
    if (count <= 0) return false;
    data.Count += count;
    if (data.Count < kDartEnergy) return false;
    data.Count -= kDartEnergy;
    data.DartsCount += 1;
    return true;
}

std::vector<BalloonItemData> BalloonRules::Layout(int count, int dis, engine::Vec2 canvas) {
    std::vector<BalloonItemData> list;
    if (count <= 0) return list;
    const float w = canvas.x;
    const float h = canvas.y;
    // Rounds up so a part-filled row gets its own height: 10 balloons make (10 + 2) / 3 = 4 rows.
    const int rows = (count + kColumns - 1) / kColumns;
    const float e = (w - 2 * kSide) / kColumns;
    const float c = (h - kBottom - kTop) / static_cast<float>(rows);
    std::vector<int> pool;
    // For 5 balloons and dis 3 the pool is 0, 1, 2, -1, -1. Each draw is erased below, so no slot
    // is dealt twice.
    for (int i = 0; i < count; ++i) pool.push_back(i < dis ? i : -1);
    for (int i = 0; i < count; ++i) {
        const float jx = Signed(engine::Random::Range(0.0f, e / 3));
        const float jy = Signed(engine::Random::Range(0.0f, c / 3));
        const int k = engine::Random::Range(0, static_cast<int>(pool.size()));
        BalloonItemData b;
        b.Type = engine::Random::Range(1, 4);
        b.Pole = engine::Random::Range(1, 4);
        b.x = static_cast<int>(std::floor(kSide - w / 2 + e / 2 + e * static_cast<float>(i % kColumns) + jx));
        b.y = static_cast<int>(std::floor(h / 2 - kTop - c / 2 - c * static_cast<float>(i / kColumns) - kRowLift + jy));
        b.Reward = pool[static_cast<size_t>(k)];
        // With dis 3 only slot 2 is the prize, and a blank gives 0 >= 3, false. This needs dis of
        // at least 1, since at 0 every blank would pass.
        b.IsLast = b.Reward + 1 >= dis;
        pool.erase(pool.begin() + k);
        list.push_back(b);
    }
    // Compares the final heights, since the random shift leaves balloons of one row at different
    // y; x decides only between equal heights.
    std::stable_sort(list.begin(), list.end(), [](const BalloonItemData& a, const BalloonItemData& b) {
        return a.y != b.y ? a.y > b.y : a.x > b.x;
    });
    return list;
}

const BalloonItemConfigs* BalloonRules::Current(const BalloonConfigs& configs, const BalloonData& data) {
    if (configs.List.empty()) return nullptr;
    const size_t last = configs.List.size() - 1;
    // Level 7 with 5 rows gives index 4, and a negative Level gives the first row.
    return &configs.List[std::min(last, static_cast<size_t>(std::max(0, data.Level)))];
}

bool BalloonRules::AllLevelsDone(const BalloonConfigs& configs, const BalloonData& data) { return data.Level >= configs.Rows(); }

int BalloonRules::BalloonCount(const BalloonItemConfigs& row) {
    const int least = static_cast<int>(row.Items.size()) + 1;
    if (row.Count >= least) return row.Count;
    engine::Log::Error("BalloonConfigs: level ", row.Level, " has ", row.Count, " balloons for ", least, " rewards and prize; ", least,
                       " are drawn");
    return least;
}

BalloonHit BalloonRules::Hit(BalloonData& data, int level, int index) {
    // The level test comes first because a new wall reuses the same indices: a late dart would
    // otherwise mark a balloon it was never thrown at.
    if (level != data.Level || index < 0 || index >= static_cast<int>(data.List.size())) return BalloonHit::Gone;
    BalloonItemData& balloon = data.List[static_cast<size_t>(index)];
    if (balloon.IsEvent) return BalloonHit::Gone;
    balloon.IsEvent = true;
    // Tested before Reward, because the prize's slot is not negative either and would come out as
    // an ordinary reward.
    if (balloon.IsLast) return BalloonHit::Prize;
    return balloon.Reward < 0 ? BalloonHit::Empty : BalloonHit::Reward;
}

const CommodityItem* BalloonRules::RewardOf(const BalloonItemConfigs& row, const BalloonItemData& balloon) {
    // With 4 items the slots 0 to 3 are rewards; the prize's slot 4 falls outside and gives null.
    if (balloon.Reward < 0 || balloon.Reward >= static_cast<int>(row.Items.size())) return nullptr;
    return &row.Items[static_cast<size_t>(balloon.Reward)];
}

void BalloonRules::Finish(BalloonData& data) {
    data.Level += 1;
    data.List.clear();
}

}  // namespace game
