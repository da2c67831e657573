#pragma once

#include <vector>

#include "events/pass_boards/engine/PassBoardConfigs.h"

namespace game {

// What the pass button shows: the rewards reached and not yet claimed, and the progress
// towards the next row (or the last row's Count twice once every row is reached).
struct PassProgress {
    int claimable = 0;
    int have = 0;
    int need = 0;
    float fill = 0;

    // `paidOffset` is the claim code offset of the second paid track (1000 or 10000).
    static PassProgress Of(const std::vector<TreasuremapItemConfigs>& rows, int points, bool isVip, bool isSuperVip,
                           const std::vector<int>& got, int paidOffset = 1000);
    static int Total(const std::vector<TreasuremapItemConfigs>& rows);
};

}  // namespace game
