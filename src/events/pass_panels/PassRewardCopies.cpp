/*
 * Holds the constant table of end panels, one entry per activity with its piece rules, and hands
 * it out whole.
 */
#include "events/pass_panels/PassRewardCopies.h"

namespace game {
namespace {

using PR = PieceRule;

constexpr RewardCopy kCopies[] = {
    {"CakeRewardPanel", 1032, true, "1032_3_", "1032_4_", PR::Currency, PR::Currency},
    {"DinosaurRewardPanel", 1046, true, "1046_3_", "1046_4_", PR::Currency, PR::Currency},
    {"JigsawRewardPanel", 1038, true, "1038_3_", "1038_4_", PR::Currency, PR::Currency},
    {"MazeRewardPanel", 1031, true, "1031_3_", "1031_3_", PR::Currency, PR::Currency},
    {"FishingRewardPanel", 1029, true, "1029_3_", "1029_3_", PR::Currency, PR::Currency},
    {"FarmRewardPanel", 1045, false, "", "", PR::Currency, PR::CurrencyOrShop},
    {"TreasuremapRewardPanel", 1020, true, "1020_3_", "", PR::NotTreasure, PR::NotTreasure},
};

}  // namespace

// The span views the static array without copying it, so the span and pointers to its entries stay
// good for the whole run.
std::span<const RewardCopy> PassRewardCopies::All() { return kCopies; }

}  // namespace game
