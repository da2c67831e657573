#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "events/blindbox/BlindboxConfigs.h"

namespace game {

struct BlindboxData;

// The box colours.
enum class BlindboxLevel { Green = 0, Yellow = 1, Colorful = 2 };

// The ten boxes on show: the colour and the prize of each, and whether an only-one prize is in.
struct BlindboxSet {
    std::vector<int> TypeList;
    std::vector<BlindboxItemRewardConfigs> List;
    bool IsRewardBlindboxOnly = false;
};

// The draw rules over the record and the prize rows: rolling a set, choosing a single draw's box,
// the meters and the guarantee. Pure but for the game's random source.
class BlindboxRules {
public:
    static constexpr int kActivity = Id(Activity::Blindbox);
    static constexpr int kBoxes = 10;
    static constexpr int kSinglePrice = ConfigMgr::BlindboxLotterySpendDiamond;
    static constexpr int kTenPrice = (kBoxes - 1) * kSinglePrice;
    static constexpr int kGuarantee = ConfigMgr::BlindBoxGuaranteeCount;
    static constexpr int kYellowAt = 10;
    static constexpr int kColorfulAt = 30;
    static constexpr int kLightLaps = 21;

    // The colour a draw r of [0, 1] gives.
    static int ColourOf(float r);
    // A row's weight; a text that is not a number weighs 0 (logged).
    static float Weight(const BlindboxItemConfigs& row);
    // A row that may fill a box of `colour`, by weight; -1 when no row serves it.
    static int RandomPrizeIndex(const BlindboxConfigs& configs, int colour);
    // One prize of `rewards` that the set and the won list still allow; row 5's first otherwise.
    static BlindboxItemRewardConfigs RandomReward(const BlindboxConfigs& configs,
                                                  const std::vector<BlindboxItemRewardConfigs>& rewards,
                                                  const std::vector<std::string>& won, BlindboxSet& set);
    static BlindboxItemRewardConfigs Fallback(const BlindboxConfigs& configs);
    // A fresh set of ten boxes.
    static BlindboxSet Roll(const BlindboxConfigs& configs, const std::vector<std::string>& won);

    // Boxes drawn: every meter moves by `boxes`.
    static void AddDrawn(BlindboxData& data, int boxes);
    // The boxes a single draw may stop on; the meters that allowed a colour are reset.
    static std::vector<int> LotteryCandidates(BlindboxData& data, const std::vector<int>& types);
    // The box of a single draw; any box of the set when no box is allowed.
    static int ChooseBox(BlindboxData& data, const BlindboxSet& set);

    // Guarantee prizes not won yet, in row order.
    static std::vector<BlindboxItemRewardConfigs> GuaranteeLeft(const BlindboxConfigs& configs,
                                                                const std::vector<std::string>& won);
    // The guarantee prize due now (meter at the mark and one left), chosen at random.
    static std::optional<BlindboxItemRewardConfigs> ChooseGuarantee(const BlindboxConfigs& configs, const BlindboxData& data);
    static void AddWon(BlindboxData& data, const BlindboxItemRewardConfigs& reward);

    // The strip of prizes still to win: unique ones first, then repeatable ones.
    static std::vector<BlindboxItemRewardConfigs> StripRewards(const BlindboxConfigs& configs,
                                                               const std::vector<std::string>& won, int slots);

    // "1017_" + the code's number + "_" + boxes.
    static std::string AnalyticsCode(const std::string& code, int boxes);
    // The light's steps to stop on `index`, and the wait before step n.
    static int LightSteps(int index) { return index + kLightLaps; }
    static float LightDelay(int n);

    static std::string PictureOf(const std::string& code);
    static std::string BoxSprite(int colour);
    static std::string GuaranteeSprite() { return "icon/blindbox_box_4"; }
    // The digit of the box skeleton's animations ("stand" + digit + "-2" waits, "-1" opens).
    static int BoxDigit(int colour);
    static constexpr int kGuaranteeDigit = 1;
};

}  // namespace game
