#pragma once

#include <vector>

namespace game {

class PieceMap;

// The idle hint: the pair of pieces that could merge, and their nudge towards each other.
class BoardIdleHint {
public:
    static constexpr float kHintOffset = 10;

    // Two cells of one mergeable item, a locked piece's pair first; empty when none.
    static std::vector<int> ChoosePair(const PieceMap& pieces);
    static void PieceAutoAnimation(const PieceMap& pieces, const std::vector<int>& pair);
};

}  // namespace game
