#pragma once

#include <span>

#include "hud/EventRow.h"

namespace game {

// The table of every timed activity, 1001 to 1048, in number order.
class EventRules {
public:
    static std::span<const EventRow> Rows();
    // Null for a number outside the table.
    static const EventRow* Find(int activity);
    static constexpr int kFirst = 1001;
    static constexpr int kLast = 1048;
    static constexpr int kCastle = 1002;
    static constexpr int kSailboat = 1003;
    static constexpr int kFruit = 1005;
    static constexpr int kAnna = 1010;
    static constexpr int kMonopoly = 1013;
    static constexpr int kDifferent = 1016;
    static constexpr int kIllustrated = 1023;
    static constexpr int kSand = 1026;
    static constexpr int kBalloon = 1028;
    static constexpr int kMaze = 1031;
    static constexpr int kChallenge = 1034;
};

}  // namespace game
