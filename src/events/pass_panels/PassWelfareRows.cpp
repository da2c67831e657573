#include "events/pass_panels/PassWelfareRows.h"

#include "core/Activity.h"

namespace game {
namespace {

using A = Activity;

constexpr PassWelfareRow kRows[] = {
    {"CakeWelfarePanel", Id(A::Cake), 906, 0},
    {"DinosaurWelfarePanel", Id(A::Dinosaur), 906, 0},
    {"JigsawWelfarePanel", Id(A::Jigsaw), 973, 0},
    {"FarmWelfarePanel", Id(A::Farm), 973, 0.8f},
};

}  // namespace

std::string PassWelfareRow::Tag(int priceId) const { return std::to_string(activity) + "_3_" + std::to_string(priceId); }

std::span<const PassWelfareRow> PassWelfareRows::All() { return kRows; }

}  // namespace game
