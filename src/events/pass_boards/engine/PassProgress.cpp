/*
 * Works out the pass button's numbers from the reward rows, the points and the claim codes already
 * taken.
 */
#include "events/pass_boards/engine/PassProgress.h"

#include <algorithm>

#include "core/PassTrack.h"

namespace game {
namespace {

bool Claimed(const std::vector<int>& got, int code) { return std::find(got.begin(), got.end(), code) != got.end(); }

}  // namespace

int PassProgress::Total(const std::vector<TreasuremapItemConfigs>& rows) { return PassTrack::Total(rows); }

PassProgress PassProgress::Of(const std::vector<TreasuremapItemConfigs>& rows, int points, bool isVip, bool isSuperVip,
                              const std::vector<int>& got, int paidOffset) {
    PassProgress p;
    const int last = PassTrack::Reached(rows, points);
    // Each reached row counts once per open track. Row 2 with both paid tracks and only code 2
    // claimed adds 2, for codes 102 and 1002.
    for (int code = 0; code <= last; ++code)
        p.claimable += !Claimed(got, code) + (isVip && !Claimed(got, code + 100)) +
                       (isSuperVip && !Claimed(got, code + paidOffset));
    const size_t next = static_cast<size_t>(last + 1);
    if (points < Total(rows) && next < rows.size()) {
        // With 15 points, 10 of them used by reached rows, and a next Count of 20: have 5, need
        // 20, fill 0.25. A Count of 0 shows a full bar instead of dividing by zero.
        p.have = points - PassTrack::Sum(rows, last);
        p.need = rows[next].Count;
        p.fill = p.need > 0 ? static_cast<float>(p.have) / static_cast<float>(p.need) : 1.0f;
    } else {
        p.have = p.need = rows.empty() ? 0 : rows.back().Count;
        p.fill = 1;
    }
    return p;
}

}  // namespace game
