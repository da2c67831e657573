/*
 * Turns a points total into the milestone list's level, bar height, scroll offset and reward
 * positions. The functions are pure: they take rows and points or plain counts and keep no state,
 * so a caller can run them in any order.
 */
#include "events/archaeology/ArchaeologyTrack.h"

#include <algorithm>

#include "core/PassTrack.h"

namespace game {

int ArchaeologyTrack::Level(const Rows& rows, int points) {
    if (points >= PassTrack::Total(rows)) return static_cast<int>(rows.size()) - 1;
    return PassTrack::Reached(rows, points);
}

// With two milestones reached and half the points for the third, the bar is 220 * 0.5 + 220 + 105
// = 435. Before the first milestone the step is 105 instead, so half way there gives 52.5.
float ArchaeologyTrack::BarHeight(const Rows& rows, int points) {
    const int n = static_cast<int>(rows.size());
    if (n == 0) return 0;
    if (points >= PassTrack::Total(rows)) return BottomHeight(n);
    const int level = PassTrack::Reached(rows, points);
    const int base = PassTrack::Sum(rows, level);
    const int next = rows[static_cast<size_t>(level + 1)].Count;
    // A row that takes points back leaves the bar where its row starts.
    const float part = next > 0 ? static_cast<float>(points - base) / static_cast<float>(next) : 0;
    const float step = level < 0 ? kFirstRow : kRowHeight;
    const float offset = level < 0 ? 0 : kFirstRow;
    return std::max(0.0f, step * part + kRowHeight * static_cast<float>(std::max(0, level)) + offset);
}

int ArchaeologyTrack::TargetRow(int rows, int level) { return std::max(0, std::min(rows - 1, level + 1)); }

// With 10 rows the limit is (2190 - 886) / 2 = 652: level 3 targets row 4 and gives -110, while
// level -1 wants -990 and is held at -652.
float ArchaeologyTrack::ContentY(int rows, int level) {
    const float half = (ContentHeight(rows) - kWindow) / 2;
    return std::max(-half, std::min(half, -RowY(rows, TargetRow(rows, level))));
}

// Each layout is centred on x 60: two rewards sit at -15 and 135, three at -50, 60 and 170.
float ArchaeologyTrack::RewardX(int count, int k) {
    if (count <= 1) return 60;
    if (count == 2) return -15 + 150 * static_cast<float>(k);
    return -50 + 110 * static_cast<float>(k);
}

}  // namespace game
