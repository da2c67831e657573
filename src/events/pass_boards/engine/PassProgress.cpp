#include "events/pass_boards/engine/PassProgress.h"

#include <algorithm>

namespace game {
namespace {

bool Claimed(const std::vector<int>& got, int code) { return std::find(got.begin(), got.end(), code) != got.end(); }

}  // namespace

int PassProgress::Total(const std::vector<TreasuremapItemConfigs>& rows) {
    int total = 0;
    for (const auto& row : rows) total += row.Count;
    return total;
}

PassProgress PassProgress::Of(const std::vector<TreasuremapItemConfigs>& rows, int points, bool isVip, bool isSuperVip,
                              const std::vector<int>& got, int paidOffset) {
    PassProgress p;
    int reached = 0;  // points of the rows reached
    size_t next = rows.size();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (reached + rows[i].Count > points) {
            next = i;
            break;
        }
        reached += rows[i].Count;
        const int code = static_cast<int>(i);
        p.claimable += !Claimed(got, code) + (isVip && !Claimed(got, code + 100)) +
                       (isSuperVip && !Claimed(got, code + paidOffset));
    }
    if (points < Total(rows) && next < rows.size()) {
        p.have = points - reached;
        p.need = rows[next].Count;
        p.fill = p.need > 0 ? static_cast<float>(p.have) / static_cast<float>(p.need) : 1.0f;
    } else {
        p.have = p.need = rows.empty() ? 0 : rows.back().Count;
        p.fill = 1;
    }
    return p;
}

}  // namespace game
