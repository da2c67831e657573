#pragma once

#include "core/InitialiserRow.h"

namespace game {

// The activity dispatcher's table: how each event's schedule reads the server's parameters.
// Each event's module hands its row at install.
class InitialiserRows {
public:
    // Keyed by activity, so a second install changes nothing; a number outside the activity list
    // is refused with a log line.
    static void Add(int activity, InitialiserRow row);
    // Null when no module added a row for the number.
    static const InitialiserRow* Find(int activity);
};

}  // namespace game
