#pragma once

#include <span>

#include "core/Activity.h"
#include "hud/EventRow.h"

namespace game {

// The table of every timed activity, first to last, in number order: the rows written here and
// those the events' modules add at install.
class EventRules {
public:
    static std::span<const EventRow> Rows();
    // Null for a number without a row.
    static const EventRow* Find(int activity);
    // An event's row, from its module before the top bar is built; a second row of one activity
    // replaces the first. A number outside the activity list is refused with a log line.
    static void Add(const EventRow& row);
    static constexpr int kFirst = Id(kFirstActivity);
    static constexpr int kLast = Id(kLastActivity);
};

}  // namespace game
