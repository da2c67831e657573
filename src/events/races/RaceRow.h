#pragma once

#include <array>

#include "hud/ActivityStage.h"

namespace game {

class Interface;

// What one race series does its own way over the shared race rules: its activity, its panel,
// how a finished rival is ranked and sorted, from which place the rivals slow down, which row
// pays a finish, where each place runs and how long the finish waits.
struct RaceRow {
    int activity = 0;
    const char* name = "";
    const char* panel = "";
    const char* configs = "";  // the configuration asset of its races
    // Rivals finishing in one pass take k + c (Sand) rather than k, and equal rankings sort by
    // score (Sand) rather than keeping their order.
    bool spreadFinishers = false;
    // The first place that makes the next race's rivals slower.
    int slowFrom = 3;
    // The paying row is the one whose Level is the race (Sailboat) or the race's own row (Sand).
    bool payByLevel = true;
    // The lane of places 0 to 3; any other place runs in the last entry.
    std::array<int, 5> lanes{};
    float finishDelay = 1;
    ActivityStage Interface::*stage = nullptr;  // the top bar's stage of the series
};

// The two race series.
struct RaceRows {
    static const RaceRow& Sailboat();
    static const RaceRow& Sand();
};

}  // namespace game
