#pragma once

#include <deque>
#include <string>

namespace game {

// How the four welfare ladders differ (Cake, Dinosaur, Jigsaw, Farm) beyond the table of the
// pass events: their name, their title and the size of their own kind's icon.
struct PassWelfareRow {
    const char* name;  // the panel class, its asset and its pop-up entry
    int activity;
    int titleRow;
    float ownIconScale;  // 0 keeps the fitted size

    std::string Tag(int priceId) const;
};

class PassWelfareRows {
public:
    static constexpr int kSteps = 3;
    static constexpr int kRewardsPerStep = 3;

    static const std::deque<PassWelfareRow>& All();
};

}  // namespace game
