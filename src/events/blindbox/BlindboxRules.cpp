/*
 * Rolls the boxes, picks where a single draw stops and moves the draw meters, working on a
 * BlindboxData the caller passes in. Roll draws ten colours first, then finds a row for each with
 * RandomPrizeIndex and a prize in that row with RandomReward, which also reads the set filled so
 * far. AddDrawn raises the meters that LotteryCandidates and ChooseGuarantee test, and AddWon
 * extends the list of codes that later rolls filter against.
 */
#include "events/blindbox/BlindboxRules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/data/BlindboxData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace game {
namespace {

// Indexed by BlindboxLevel and summed in ColourOf, so the order must match the enum and the total
// should stay 1.
constexpr float kChances[] = {0.7f, 0.25f, 0.05f};

bool Has(const std::vector<std::string>& list, const std::string& code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

bool InSet(const BlindboxSet& set, const std::string& code) {
    return std::any_of(set.List.begin(), set.List.end(), [&code](const BlindboxItemRewardConfigs& r) { return r.Code == code; });
}

}  // namespace

// Walks the running sums 0.7, 0.95 and 1: r = 0.8 passes the first and stops at the second, giving
// 1 (Yellow). The final return covers an r of 1 when float rounding leaves the sum just under it.
int BlindboxRules::ColourOf(float r) {
    float sum = 0;
    for (int c = 0; c < 3; ++c) {
        sum += kChances[c];
        if (r <= sum) return c;
    }
    return static_cast<int>(BlindboxLevel::Colorful);
}

float BlindboxRules::Weight(const BlindboxItemConfigs& row) {
    const char* text = row.Random.c_str();
    char* end = nullptr;
    const float w = std::strtof(text, &end);
    // The whole text must parse: empty text, trailing characters, infinities, NaN and negatives
    // all weigh 0, which keeps the running sums in RandomPrizeIndex from ever falling.
    if (end == text || *end != '\0' || !std::isfinite(w) || w < 0) {
        engine::Log::Error("BlindboxConfigs: the weight \"", row.Random, "\" is not a number; the row weighs 0");
        return 0;
    }
    return w;
}

// With serving rows weighing 2 and 3, total is 5: an r of 1.5 picks the first and an r of 2 the
// second, because the comparison is strict. Both loops must skip the same rows, or total and
// running would disagree.
int BlindboxRules::RandomPrizeIndex(const BlindboxConfigs& configs, int colour) {
    const auto serves = [colour](const BlindboxItemConfigs& row) {
        return std::find(row.Type.begin(), row.Type.end(), colour) != row.Type.end();
    };
    float total = 0;
    int last = -1;
    for (int i = 0; i < static_cast<int>(configs.List.size()); ++i) {
        const BlindboxItemConfigs& row = configs.List[static_cast<size_t>(i)];
        if (!serves(row)) continue;
        total += Weight(row);
        last = i;
    }
    if (last < 0) return -1;
    const float r = engine::Random::Range(0.0f, total);
    float running = 0;
    for (int i = 0; i <= last; ++i) {
        const BlindboxItemConfigs& row = configs.List[static_cast<size_t>(i)];
        if (!serves(row)) continue;
        running += Weight(row);
        if (r < running) return i;
    }
    // Reached when no running sum exceeds r, as when all serving rows weigh 0; the last serving
    // row is then taken.
    return last;
}

BlindboxItemRewardConfigs BlindboxRules::Fallback(const BlindboxConfigs& configs) {
    const size_t row = static_cast<size_t>(BlindboxConfigs::kFallbackRow);
    if (configs.List.size() <= row || configs.List[row].Reward.empty()) {
        engine::Log::Error("BlindboxConfigs: row ", BlindboxConfigs::kFallbackRow, " has no prize; the box holds nothing");
        return {};
    }
    return configs.List[row].Reward.front();
}

// A prize that is not IsLoop is dropped once its code is won or already in the set, and an IsOnly
// prize once the set holds one. The pointers in open refer into rewards, which must outlive the
// call. The fallback passes through neither filter, so it can repeat a prize.
BlindboxItemRewardConfigs BlindboxRules::RandomReward(const BlindboxConfigs& configs,
                                                      const std::vector<BlindboxItemRewardConfigs>& rewards,
                                                      const std::vector<std::string>& won, BlindboxSet& set) {
    std::vector<const BlindboxItemRewardConfigs*> open;
    for (const BlindboxItemRewardConfigs& r : rewards) {
        if (!r.IsLoop && (Has(won, r.Code) || InSet(set, r.Code))) continue;
        if (set.IsRewardBlindboxOnly && r.IsOnly) continue;
        open.push_back(&r);
    }
    if (open.empty()) return Fallback(configs);
    const BlindboxItemRewardConfigs& pick = *open[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(open.size())))];
    // Marks the set itself, so the following boxes of the same roll skip IsOnly prizes.
    if (pick.IsOnly) set.IsRewardBlindboxOnly = true;
    return pick;
}

BlindboxSet BlindboxRules::Roll(const BlindboxConfigs& configs, const std::vector<std::string>& won) {
    BlindboxSet set;
    set.TypeList.reserve(kBoxes);
    set.List.reserve(kBoxes);
    for (int k = 0; k < kBoxes; ++k) set.TypeList.push_back(ColourOf(engine::Random::Value()));
    // An empty list that outlives the loop, so rewards can bind by reference in both cases;
    // RandomReward finds nothing open in it and returns the fallback.
    static const std::vector<BlindboxItemRewardConfigs> kNone;
    for (const int colour : set.TypeList) {
        const int row = RandomPrizeIndex(configs, colour);
        if (row < 0) engine::Log::Error("BlindboxConfigs: no row serves colour ", colour, "; the box holds the fallback");
        const auto& rewards = row < 0 ? kNone : configs.List[static_cast<size_t>(row)].Reward;
        // Each prize must be pushed before the next is chosen, since RandomReward checks set.List
        // for duplicates. It also keeps List[k] the prize of the box coloured TypeList[k].
        set.List.push_back(RandomReward(configs, rewards, won, set));
    }
    return set;
}

void BlindboxRules::AddDrawn(BlindboxData& data, int boxes) {
    data.Accumulate += boxes;
    data.GuaranteeCount += boxes;
    data.LotteryBlueCount += boxes;
    data.LotteryGoldCount += boxes;
}

// Green boxes are always candidates; Yellow needs LotteryBlueCount at 10 or more, Colorful needs
// LotteryGoldCount at 30 or more. Call it once per draw, because a second call sees the meters
// already at 0.
std::vector<int> BlindboxRules::LotteryCandidates(BlindboxData& data, const std::vector<int>& types) {
    const bool yellow = data.LotteryBlueCount >= kYellowAt;
    const bool colorful = data.LotteryGoldCount >= kColorfulAt;
    // The flags are taken before the reset, and the reset happens even when types has no box of
    // that colour.
    if (yellow) data.LotteryBlueCount = 0;
    if (colorful) data.LotteryGoldCount = 0;
    std::vector<int> boxes;
    for (int k = 0; k < static_cast<int>(types.size()); ++k) {
        const auto colour = static_cast<BlindboxLevel>(types[static_cast<size_t>(k)]);
        if (colour == BlindboxLevel::Green || (colour == BlindboxLevel::Yellow && yellow) ||
            (colour == BlindboxLevel::Colorful && colorful))
            boxes.push_back(k);
    }
    return boxes;
}

int BlindboxRules::ChooseBox(BlindboxData& data, const BlindboxSet& set) {
    const std::vector<int> boxes = LotteryCandidates(data, set.TypeList);
    // Happens when, say, all ten boxes are Yellow and LotteryBlueCount is 4. TypeList must not be
    // empty here.
    if (boxes.empty()) return engine::Random::Range(0, static_cast<int>(set.TypeList.size()));
    return boxes[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(boxes.size())))];
}

std::vector<BlindboxItemRewardConfigs> BlindboxRules::GuaranteeLeft(const BlindboxConfigs& configs,
                                                                    const std::vector<std::string>& won) {
    std::vector<BlindboxItemRewardConfigs> left;
    for (const BlindboxItemConfigs& row : configs.List)
        for (const BlindboxItemRewardConfigs& r : row.Reward)
            if (r.IsGuarantee && !Has(won, r.Code)) left.push_back(r);
    return left;
}

// Only reads the record: the meter keeps its value and the prize is not added to GetList, so both
// are left to the caller.
std::optional<BlindboxItemRewardConfigs> BlindboxRules::ChooseGuarantee(const BlindboxConfigs& configs, const BlindboxData& data) {
    if (data.GuaranteeCount < kGuarantee) return std::nullopt;
    std::vector<BlindboxItemRewardConfigs> left = GuaranteeLeft(configs, data.GetList);
    if (left.empty()) return std::nullopt;
    return left[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(left.size())))];
}

void BlindboxRules::AddWon(BlindboxData& data, const BlindboxItemRewardConfigs& reward) {
    // Keeps each code in GetList once, even when a repeatable prize is won again.
    if (!Has(data.GetList, reward.Code)) data.GetList.push_back(reward.Code);
}

std::vector<BlindboxItemRewardConfigs> BlindboxRules::StripRewards(const BlindboxConfigs& configs,
                                                                   const std::vector<std::string>& won, int slots) {
    std::vector<BlindboxItemRewardConfigs> unique, loop, strip;
    for (const BlindboxItemConfigs& row : configs.List)
        for (const BlindboxItemRewardConfigs& r : row.Reward) {
            if (r.IsLoop) loop.push_back(r);
            else if (!Has(won, r.Code)) unique.push_back(r);
        }
    // Unique prizes fill the first slots and loop ones follow: with 3 unique, 2 loop and 4 slots
    // the strip is the three unique and loop[0]. With 10 slots it ends at 5 entries, so the result
    // can be shorter than slots. The subtraction cannot wrap, as the first branch has taken every
    // smaller index.
    for (int j = 0; j < slots; ++j) {
        const size_t at = static_cast<size_t>(j);
        if (at < unique.size()) strip.push_back(unique[at]);
        else if (at - unique.size() < loop.size()) strip.push_back(loop[at - unique.size()]);
    }
    return strip;
}

std::string BlindboxRules::AnalyticsCode(const std::string& code, int boxes) {
    // Splits at the first underscore only: "a_7" with 10 boxes ends in "_7_10", and a code without
    // one leaves the middle part empty.
    const size_t cut = code.find('_');
    const std::string n = cut == std::string::npos ? std::string() : code.substr(cut + 1);
    return std::to_string(kActivity) + "_" + n + "_" + std::to_string(boxes);
}

// The light speeds up, then slows down: the wait is 0.24 at step 0, falls to 0.072 at step 14, and
// rises from 0.075 at step 15 to 0.3 at step 30, the last step for box index 9.
float BlindboxRules::LightDelay(int n) {
    if (n > 14) return 0.015f * static_cast<float>(n - 10);
    return 0.012f * static_cast<float>(20 - n);
}

// Takes the part before the first underscore; without one, find returns npos and the whole code is
// used.
std::string BlindboxRules::PictureOf(const std::string& code) { return "icon/blindbox_icon_" + code.substr(0, code.find('_')); }

// Colours 0 to 2 give sprites 1 to 3, with out-of-range values clamped; number 4 belongs to
// GuaranteeSprite.
std::string BlindboxRules::BoxSprite(int colour) { return "icon/blindbox_box_" + std::to_string(std::clamp(colour, 0, 2) + 1); }

// These digits differ from the BoxSprite numbers: Green is sprite 1 but digit 3. Unknown colours
// also get 3, and digit 1 is kGuaranteeDigit.
int BlindboxRules::BoxDigit(int colour) {
    switch (static_cast<BlindboxLevel>(colour)) {
        case BlindboxLevel::Yellow: return 2;
        case BlindboxLevel::Colorful: return 4;
        case BlindboxLevel::Green: break;
    }
    return 3;
}

}  // namespace game
