/*
 * Picks two pieces that could be merged as an idle hint and makes them lean towards each other.
 * ChoosePair groups cells by item and prefers groups with a locked piece; PieceAutoAnimation takes
 * such a pair and works out each piece's shift.
 */
#include "board/BoardIdleHint.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "board/Piece.h"
#include "board/PieceMap.h"
#include "engine/Random.h"

namespace game {
namespace {

// The cell must hold a piece, as the result of Find is used unchecked.
bool Locked(const PieceMap& pieces, int cell) { return pieces.Find(cell)->Data.Status == PieceState::Disable; }

// Cells of every mergeable item, in opening order; a group keeps at most one locked piece.
std::vector<std::vector<int>> MergeGroups(const PieceMap& pieces) {
    std::vector<std::pair<int, std::vector<int>>> groups;
    // Maps an item to its index in groups; an index stays valid when push_back moves the elements.
    std::map<int, size_t> groupOf;
    for (const int cell : pieces.Keys()) {
        const Piece* piece = pieces.Find(cell);
        if (!piece->IsMerge(piece->Data.ItemId)) continue;
        auto [it, opened] = groupOf.try_emplace(piece->Data.ItemId, groups.size());
        if (opened) {
            groups.push_back({piece->Data.ItemId, {cell}});
            continue;
        }
        auto& cells = groups[it->second].second;
        const bool hasLocked = std::any_of(cells.begin(), cells.end(), [&pieces](int c) { return Locked(pieces, c); });
        // Locked pieces at cells 3 and 7 with a free one at 5 give {3, 5}.
        if (!Locked(pieces, cell) || !hasLocked) cells.push_back(cell);
    }
    std::vector<std::vector<int>> candidates;
    for (auto& g : groups)
        if (g.second.size() >= 2) candidates.push_back(g.second);
    return candidates;
}

}  // namespace

std::vector<int> BoardIdleHint::ChoosePair(const PieceMap& pieces) {
    const std::vector<std::vector<int>> candidates = MergeGroups(pieces);
    if (candidates.empty()) return {};
    std::vector<std::vector<int>> preferred;
    for (const auto& cells : candidates) {
        const auto d = std::find_if(cells.begin(), cells.end(), [&pieces](int c) { return Locked(pieces, c); });
        if (d == cells.end()) continue;
        // The locked cell goes first. Its partner is free, because a group holds at most one
        // locked piece.
        preferred.push_back({*d, d == cells.begin() ? cells[1] : cells[0]});
    }
    if (!preferred.empty()) return preferred[engine::Random::Range(0, static_cast<int>(preferred.size()))];
    std::vector<int> pair = candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
    while (pair.size() > 2) pair.erase(pair.begin() + engine::Random::Range(0, static_cast<int>(pair.size())));
    return pair;
}

void BoardIdleHint::PieceAutoAnimation(const PieceMap& pieces, const std::vector<int>& pair) {
    if (pair.size() < 2) return;
    Piece* first = pieces.Find(pair[0]);
    Piece* second = pieces.Find(pair[1]);
    if (!first || !second) return;
    const engine::Vec3 p0 = first->node()->localPosition();
    const engine::Vec3 p1 = second->node()->localPosition();
    const float a = std::abs(p0.x - p1.x);
    const float b = std::abs(p0.y - p1.y);
    const float ma = a > 0 ? kHintOffset / a : INFINITY;
    const float mb = b > 0 ? kHintOffset / b : INFINITY;
    // The smaller factor gives the longer axis exactly kHintOffset and keeps the direction: pieces
    // 200 and 100 apart shift by kHintOffset and half of it.
    const float m = std::min(ma, mb);
    // Both factors are infinite when the two positions coincide, which leaves no direction to lean
    // in.
    if (!std::isfinite(m)) return;
    const float dx = a * m;
    const float dy = b * m;
    first->AutoAnimation(p1.x > p0.x ? dx : -dx, p1.y > p0.y ? dy : -dy);
    second->AutoAnimation(p0.x > p1.x ? dx : -dx, p0.y > p1.y ? dy : -dy);
}

}  // namespace game
