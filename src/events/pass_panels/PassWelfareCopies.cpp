/*
 * Lists the welfare ladders' differing values and builds the tag of a purchase.
 */
#include "events/pass_panels/PassWelfareCopies.h"

namespace game {
namespace {

constexpr WelfareCopy kCopies[] = {
    {"CakeWelfarePanel", 1032, 906, 0},
    {"DinosaurWelfarePanel", 1046, 906, 0},
    {"JigsawWelfarePanel", 1038, 973, 0},
    {"FarmWelfarePanel", 1045, 973, 0.8f},
};

}  // namespace

// Activity 1032 with price id 7 gives "1032_3_7".
std::string WelfareCopy::Tag(int priceId) const { return std::to_string(activity) + "_3_" + std::to_string(priceId); }

std::span<const WelfareCopy> PassWelfareCopies::All() { return kCopies; }

}  // namespace game
