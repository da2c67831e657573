#pragma once

#include <vector>

#include "events/common/BaileyActivityConfigs.h"

namespace game {

// The milestone list's layout: one row of 220 per milestone, the first on top, a bar that
// reaches the first row at the first milestone and grows a row per milestone after it, and a
// scroll that centres the next milestone inside the 886-high window.
class ArchaeologyTrack {
public:
    using Rows = std::vector<BaileyActivityItemConfigs>;

    static constexpr float kRowHeight = 220;
    static constexpr float kContentWidth = 624;
    static constexpr float kBottomWidth = 42;
    static constexpr float kBarWidth = 28;
    static constexpr float kWindow = 886;
    static constexpr float kFirstRow = 105;  // from the top of the content to the first row's centre

    // The last milestone reached at `points` (-1 for none); every one once the track is full.
    static int Level(const Rows& rows, int points);
    static float BarHeight(const Rows& rows, int points);
    static float ContentHeight(int rows) { return kRowHeight * static_cast<float>(rows) - 10; }
    static float BottomHeight(int rows) { return kRowHeight * static_cast<float>(rows) - kFirstRow; }
    static float RowY(int rows, int index) { return ContentHeight(rows) / 2 - kFirstRow - kRowHeight * static_cast<float>(index); }
    // The row the list centres on: the next milestone to reach, or the last.
    static int TargetRow(int rows, int level);
    // The content's local y that centres the target row, kept inside the scroll range.
    static float ContentY(int rows, int level);
    // The x of reward k (from 0) of a row showing `count` rewards.
    static float RewardX(int count, int k);
};

}  // namespace game
