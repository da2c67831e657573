#pragma once

#include <nlohmann/json.hpp>

namespace game {

class MissionPlotEdit;

// Reads a plot asset's component entry into its plot component. Missing or mistyped fields
// keep their defaults and an out-of-range character or walk kind falls back with a log line,
// so a damaged plot plays what it can instead of failing.
class PlotJson {
public:
    static void Read(const nlohmann::json& entry, MissionPlotEdit& plot);
};

}  // namespace game
