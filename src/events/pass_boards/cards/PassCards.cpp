/*
 * Keeps the table of pass cards that the events fill and the strip's cards read, and works out
 * what a pass card shows from its pass rows and points. Lookups are linear and give null for an
 * unknown activity or name.
 */
#include "events/pass_boards/cards/PassCards.h"

#include <algorithm>
#include <utility>

#include "events/pass_boards/engine/PassProgress.h"

namespace game {

PassCardProgress PassCardProgress::Of(const std::vector<TreasuremapItemConfigs>& rows, int points) {
    PassCardProgress p;
    if (rows.empty()) return p;
    const PassProgress pass = PassProgress::Of(rows, points, false, false, {});
    p.have = pass.have;
    p.need = pass.need;
    p.fill = pass.fill;
    if (points >= PassProgress::Total(rows)) {
        p.tier = static_cast<int>(rows.size());
        return p;
    }
    // The tier is the first row whose running total exceeds the points. With counts 10, 20 and 30,
    // 15 points stop at the sum 30, tier 2; exactly 10 points also give tier 2.
    int sum = 0;
    for (const TreasuremapItemConfigs& row : rows) {
        sum += row.Count;
        ++p.tier;
        if (sum > points) break;
    }
    return p;
}

namespace {

std::deque<PassCardRow>& Cards() {
    // A deque keeps references to its elements valid when it grows at the end, so a card may hold
    // a pointer to its row.
    static std::deque<PassCardRow> rows;
    return rows;
}

}  // namespace

const PassCardRow& PassCards::Add(PassCardRow row) {
    for (PassCardRow& kept : Cards())
        if (kept.activity == row.activity) return kept = std::move(row);
    return Cards().emplace_back(std::move(row));
}

const std::deque<PassCardRow>& PassCards::Rows() { return Cards(); }

const PassCardRow* PassCards::Row(int activity) {
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [activity](const PassCardRow& r) { return r.activity == activity; });
    return it == rows.end() ? nullptr : &*it;
}

const PassCardRow* PassCards::Row(const std::string& name) {
    const auto& rows = Rows();
    const auto it = std::find_if(rows.begin(), rows.end(), [&name](const PassCardRow& r) { return name == r.name; });
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace game
