#pragma once

namespace game {

// The base of an entry that WeightRandom can draw by weight.
struct RandomObject {
    int Weight = 0;
};

}  // namespace game
