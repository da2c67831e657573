/*
 * Works on the ladder's rows, the points and the list of claimed rows that callers pass in, and
 * keeps no state of its own. Claimed relies on the claimed list being an unbroken run from row 0,
 * which is what Sanitize leaves behind. ProgressOf yields the fraction that LadderHeight takes as
 * its part.
 */
#include "events/races/anna/AnnaRules.h"

#include <algorithm>

#include "core/PassTrack.h"
#include "engine/Log.h"

namespace game {
namespace {

constexpr float kLadder = 2030;

}  // namespace

int AnnaRules::MergePoints(bool draggedMarked, bool targetMarked) {
    const int add = (draggedMarked ? 2 : 0) + (targetMarked ? 2 : 0);
    return add == 4 ? 5 : add;
}

// Only the list's length counts, not its entries, capped at the number of rows. Three claimed rows
// sum the rows up to index 2.
int AnnaRules::Claimed(const MilestoneClaim::Rows& rows, const std::vector<int>& getList) {
    return PassTrack::Sum(rows, std::min(static_cast<int>(getList.size()), static_cast<int>(rows.size())) - 1);
}

// With five rows, {2, 0, 0, 1, 4} first loses the second 0, is sorted to {0, 1, 2, 4} and ends as
// {0, 1, 2}.
void AnnaRules::Sanitize(const MilestoneClaim::Rows& rows, std::vector<int>& getList) {
    std::vector<int> kept;
    for (const int row : getList) {
        const bool known = row >= 0 && row < static_cast<int>(rows.size());
        if (known && std::find(kept.begin(), kept.end(), row) == kept.end()) kept.push_back(row);
        else engine::Log::Warning("AnnaRules: a claimed row ", row, " is dropped");
    }
    // The gap search below compares each entry with its own index, so it needs sorted, unique
    // rows.
    std::sort(kept.begin(), kept.end());
    // Rows are claimed in order: a gap means the rows after it were never claimed.
    int prefix = 0;
    while (prefix < static_cast<int>(kept.size()) && kept[static_cast<size_t>(prefix)] == prefix) ++prefix;
    if (prefix < static_cast<int>(kept.size())) engine::Log::Warning("AnnaRules: claimed rows past row ", prefix, " are dropped");
    kept.resize(static_cast<size_t>(prefix));
    getList = std::move(kept);
}

AnnaRules::Progress AnnaRules::ProgressOf(const MilestoneClaim::Rows& rows, int points) {
    Progress progress;
    if (rows.empty()) return progress;
    const int reached = PassTrack::Reached(rows, points);
    if (reached + 1 >= static_cast<int>(rows.size())) {
        progress.done = true;
        progress.need = progress.have = rows.back().Count;
        progress.part = 1;
        return progress;
    }
    // With row counts 10 and 20 and 15 points, row 0 is reached, so have is 5, need is 20 and part
    // is 0.25.
    progress.have = points - PassTrack::Sum(rows, reached);
    progress.need = rows[static_cast<size_t>(reached + 1)].Count;
    progress.part = progress.need > 0 ? static_cast<float>(progress.have) / static_cast<float>(progress.need) : 1.0f;
    return progress;
}

float AnnaRules::LadderHeight(int rows, int reached, float part) {
    // The first row stands at height 0 and the last at the top, so 11 rows have 10 steps of 203. A
    // single row would divide by zero and takes the whole ladder instead.
    const float a = rows > 1 ? kLadder / static_cast<float>(rows - 1) : kLadder;
    return std::min(kLadder, std::max(0.0f, a * static_cast<float>(reached) + a * part));
}

std::vector<engine::Vec2> AnnaRules::IconPlaces(int shown) {
    if (shown <= 0) return {};
    if (shown == 1) return {{56, 4}};
    if (shown == 2) return {{-20, 4}, {120, 4}};
    // More than three icons still get three places, so the result can be shorter than shown.
    return {{-42, 4}, {61, 4}, {153, 4}};
}

}  // namespace game
