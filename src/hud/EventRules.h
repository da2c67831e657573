#pragma once

#include <span>

#include "core/Activity.h"
#include "hud/EventRow.h"

namespace game {

// The table of every timed activity, first to last, in number order.
class EventRules {
public:
    static std::span<const EventRow> Rows();
    // Null for a number outside the table.
    static const EventRow* Find(int activity);
    static constexpr int kFirst = Id(kFirstActivity);
    static constexpr int kLast = Id(kLastActivity);
};

}  // namespace game
