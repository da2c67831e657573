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
    static constexpr int kSailboat = 1003;
    static constexpr int kDifferent = 1016;
};

}  // namespace game
