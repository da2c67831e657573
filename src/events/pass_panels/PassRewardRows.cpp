/*
 * Holds the constant table of how the end panels differ, one row per event, with the offers
 * switch, the code prefixes and the rules for leftover pieces.
 */
#include "events/pass_panels/PassRewardRows.h"

#include "core/Activity.h"

namespace game {
namespace {

using A = Activity;

using PR = PieceRule;

// Values are matched to the fields of PassRewardRow by position. The last two share a type, chest
// rule first and board rule second, so swapping them would still compile. Farm's false makes
// PassRewardPanel open straight at the final step.
constexpr PassRewardRow kRows[] = {
    {"CakeRewardPanel", Id(A::Cake), true, kActivityPrefix<A::Cake, 3>, kActivityPrefix<A::Cake, 4>, PR::Currency, PR::Currency},
    {"DinosaurRewardPanel", Id(A::Dinosaur), true, kActivityPrefix<A::Dinosaur, 3>, kActivityPrefix<A::Dinosaur, 4>, PR::Currency, PR::Currency},
    {"JigsawRewardPanel", Id(A::Jigsaw), true, kActivityPrefix<A::Jigsaw, 3>, kActivityPrefix<A::Jigsaw, 4>, PR::Currency, PR::Currency},
    {"MazeRewardPanel", Id(A::Maze), true, kActivityPrefix<A::Maze, 3>, kActivityPrefix<A::Maze, 3>, PR::Currency, PR::Currency},
    {"FishingRewardPanel", Id(A::Fishing), true, kActivityPrefix<A::Fishing, 3>, kActivityPrefix<A::Fishing, 3>, PR::Currency, PR::Currency},
    {"FarmRewardPanel", Id(A::Farm), false, "", "", PR::Currency, PR::CurrencyOrShop},
    {"TreasuremapRewardPanel", Id(A::Treasuremap), true, kActivityPrefix<A::Treasuremap, 3>, "", PR::NotTreasure, PR::NotTreasure},
};

}  // namespace

std::span<const PassRewardRow> PassRewardRows::All() { return kRows; }

}  // namespace game
