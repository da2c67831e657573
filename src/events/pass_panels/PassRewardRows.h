#pragma once

#include <deque>

#include "events/pass_panels/PassRewardList.h"

namespace game {

// How the end panels of the pass events differ beyond the table of the pass events: whether
// they offer the tracks, their codes, and which leftover pieces the last step pays.
struct PassRewardRow {
    const char* name;  // the panel class, its asset and its pop-up entry
    int activity;
    bool offers;  // false: no pass rewards and no offers (the Farm)
    const char* purchasePrefix;
    const char* analyticsPrefix;
    PieceRule chestRule;
    PieceRule boardRule;
};

class PassRewardRows {
public:
    static const std::deque<PassRewardRow>& All();
};

}  // namespace game
