/*
 * Computes the pinball table's outcomes from plain numbers and the saved record. A drag becomes a
 * knob height, then a pull, and the pull gives both the spring's time and the launch impulse. On
 * the track, running sums of `Count` are compared with the record's points, and both take
 * functions rely on `DueLevels` to decide what enters `Get`. Paying and saving are left to the
 * callers.
 */
#include "events/pinball/PinballRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/ConfigMgr.h"
#include "core/data/PinballData.h"
#include "engine/Random.h"
#include "events/common/BaileyActivityConfigs.h"

namespace game {
namespace {

constexpr std::array<int, PinballRules::kPockets> kPocketMultipliers{1, 2, 5, 10, 5, 2, 1};
constexpr std::array<float, PinballRules::kPockets> kPocketX{-302, -220, -132, -50, 35, 120, 206};
constexpr float kLowImpulse = 7.8f;
constexpr float kHighImpulse = 18;
constexpr float kLowSpread = 0.25f;
constexpr float kHighSpread = 0.3f;
constexpr float kSpringSpeed = 1300;
constexpr float kShortestSpring = 0.1f;
constexpr float kKick = 2;

bool Paid(const PinballData& data, int level) { return std::find(data.Get.begin(), data.Get.end(), level) != data.Get.end(); }

}  // namespace

int PinballRules::NextMul(int mul) {
    switch (mul) {
        case 1: return 2;
        case 2: return 5;
        case 5: return 10;
        default: return 1;
    }
}

int PinballRules::PocketMultiplier(int pocket) {
    return pocket >= 1 && pocket <= kPockets ? kPocketMultipliers[static_cast<size_t>(pocket - 1)] : 0;
}

float PinballRules::PocketX(int pocket) {
    return pocket >= 1 && pocket <= kPockets ? kPocketX[static_cast<size_t>(pocket - 1)] : 0.0f;
}

int PinballRules::PocketOf(const std::string& name) {
    return name.size() == 1 && name[0] >= '1' && name[0] <= '0' + kPockets ? name[0] - '0' : 0;
}

// A ball without hits still counts once: pocket 4 with 0 hits and a bet of 5 gives 10 x 1 x 5 =
// 50. No pocket gives 0.
int PinballRules::Payout(int pocket, int hitCount, int mul) { return PocketMultiplier(pocket) * std::max(1, hitCount) * mul; }

int PinballRules::NextHit(int hitCount) { return std::min(ConfigMgr::PinballMulMax, hitCount + 1); }

float PinballRules::KnobAfterDrag(float knobY, float diff) {
    if (diff > 0) return knobY;
    return std::max(kKnobLowest, knobY + diff);
}

float PinballRules::Pull(float knobY) { return std::clamp(kKnobRest - knobY, 0.0f, kPullLength); }

// Pulls up to 130 units all take the shortest 0.1 s; the full 260 takes 0.2 s.
float PinballRules::SpringSeconds(float pull) { return std::max(kShortestSpring, pull / kSpringSpeed); }

float PinballRules::Impulse(float pull, float r1, float r2) {
    const float lo = kLowImpulse + r1;
    const float hi = kHighImpulse + r2;
    // With r1 and r2 at 0, a pull of 130 gives 7.8 + 0.5 x 10.2 = 12.9.
    return lo + pull / kPullLength * (hi - lo);
}

float PinballRules::RandomImpulse(float pull) {
    return Impulse(pull, engine::Random::Range(0.0f, kLowSpread), engine::Random::Range(0.0f, kHighSpread));
}

std::optional<engine::Vec2> PinballRules::Kick(engine::Vec2 node, engine::Vec2 ball) {
    const float a = std::abs(node.x - ball.x);
    const float b = std::abs(node.y - ball.y);
    const float larger = std::max(a, b);
    if (!(larger > 0)) return std::nullopt;
    // min(2 / a, 2 / b) without a division by zero.
    const float s = kKick / larger;
    return engine::Vec2{-a * s, -b * s};
}

int PinballRules::AllCount(const std::vector<BaileyActivityItemConfigs>& rows) {
    int sum = 0;
    for (const BaileyActivityItemConfigs& row : rows) sum += row.Count;
    return sum;
}

PinballLevel PinballRules::LevelOf(const std::vector<BaileyActivityItemConfigs>& rows, int total) {
    int base = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        // A total equal to the running sum still belongs to that row: with counts 10, 20, 30 a
        // total of 30 gives level 1, base 10, and 31 gives level 2, base 30.
        if (base + rows[k].Count >= total) return {static_cast<int>(k), base};
        base += rows[k].Count;
    }
    return {std::max(0, static_cast<int>(rows.size()) - 1), base};
}

std::vector<int> PinballRules::DueLevels(const std::vector<BaileyActivityItemConfigs>& rows, const PinballData& data) {
    std::vector<int> due;
    const int last = static_cast<int>(rows.size()) - 1;
    int reach = 0;
    for (int k = 0; k <= last; ++k) {
        reach += rows[static_cast<size_t>(k)].Count;
        // An inner level is due only once the points go beyond its end, in step with `LevelOf`;
        // the last has no level after it, so reaching its end is enough. With counts 10, 20, 30,
        // 30 points make only level 0 due and 60 make all three due.
        const bool passed = reach < data.New || (k == last && reach <= data.New);
        if (passed && !Paid(data, k)) due.push_back(k);
    }
    return due;
}

std::vector<int> PinballRules::TakeDueLevels(const std::vector<BaileyActivityItemConfigs>& rows, PinballData& data) {
    std::vector<int> due = DueLevels(rows, data);
    const int last = static_cast<int>(rows.size()) - 1;
    for (const int level : due)
        if (level != last) data.Get.push_back(level);
    return due;
}

bool PinballRules::TakeLastLevel(const std::vector<BaileyActivityItemConfigs>& rows, PinballData& data) {
    const std::vector<int> due = DueLevels(rows, data);
    const int last = static_cast<int>(rows.size()) - 1;
    // `due` ascends, so the last level can only be at its back.
    if (due.empty() || due.back() != last) return false;
    data.Get.push_back(last);
    return true;
}

bool PinballRules::Complete(const std::vector<BaileyActivityItemConfigs>& rows, const PinballData& data) {
    // Compares sizes only, which holds as long as `Get` has no duplicates; `DueLevels` leaves out
    // the levels already there.
    return data.Get.size() >= rows.size();
}

}  // namespace game
