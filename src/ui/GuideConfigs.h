#pragma once

#include <string>
#include <vector>

#include "ui/GuideItemConfigs.h"

namespace game {

// The shipped tutorial steps; row i is step i.
struct GuideConfigs {
    static constexpr int kStepCount = 250;
    static constexpr const char* kAsset = "configs/GuideConfigs";

    std::vector<GuideItemConfigs> List;

    // Always kStepCount rows: a missing or unreadable asset, or one with too few rows, logs and
    // leaves new rows in their place, so a feature can never index past the table.
    static GuideConfigs Load(const std::string& path = kAsset);
    static GuideConfigs FromText(const std::string& text);
};

}  // namespace game
