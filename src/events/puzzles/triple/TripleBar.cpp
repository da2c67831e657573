/*
 * Keeps the bar as two lists that must change together: Operate in slot order and OperateType in
 * tap order. A tile's slot comes from BackIndex, Enter then adds it to both lists, and
 * RemoveOperate takes a triple out of both. RemoveOperateType touches the tap list alone, so its
 * other callers must remove the slot entry themselves.
 */
#include "events/puzzles/triple/TripleBar.h"

#include <algorithm>
#include <map>

namespace game {

void TripleBar::Clear() {
    Operate.clear();
    OperateType.clear();
}

// The two tests are separate: with four entries but seven items showing, the tap is still refused.
bool TripleBar::IsFull(int shownItems) const { return static_cast<int>(Operate.size()) >= kSlots || shownItems > kSlots - 1; }

// With kinds 5, 5, 8 in the bar, a tile of kind 5 gets slot 2 and a tile of kind 3 gets slot 3.
int TripleBar::BackIndex(const TriplePieceData& info) const {
    bool passed = false;
    for (size_t i = 0; i < Operate.size(); ++i) {
        if (Operate[i].Type == info.Type) passed = true;
        else if (passed) return static_cast<int>(i);
    }
    return static_cast<int>(Operate.size());
}

// The slot is clamped to the list, but only a slot from BackIndex keeps equal kinds side by side.
// The tap list grows at its end whatever the slot.
void TripleBar::Enter(const TriplePieceData& info, int slot) {
    OperateType.push_back(info.Type);
    const size_t at = static_cast<size_t>(std::clamp(slot, 0, static_cast<int>(Operate.size())));
    Operate.insert(Operate.begin() + static_cast<std::ptrdiff_t>(at), info);
}

int TripleBar::GetWaitItemIndex(const TriplePieceData& info) const {
    for (size_t i = 0; i < Operate.size(); ++i)
        if (Operate[i].SameCell(info)) return static_cast<int>(i);
    return -1;
}

std::vector<int> TripleBar::LandedTriples(const std::vector<bool>& landedSlots) const {
    std::vector<int> order;
    std::map<int, int> counts;
    // Stops at the shorter list, so entries without a flag count as not landed.
    for (size_t i = 0; i < Operate.size() && i < landedSlots.size(); ++i) {
        if (!landedSlots[i]) continue;
        if (counts[Operate[i].Type]++ == 0) order.push_back(Operate[i].Type);
    }
    std::vector<int> triples;
    for (const int kind : order)
        if (counts[kind] >= 3) triples.push_back(kind);
    return triples;
}

int TripleBar::RemoveOperate(int kind) {
    const auto it = std::find_if(Operate.begin(), Operate.end(), [kind](const TriplePieceData& t) { return t.Type == kind; });
    if (it == Operate.end()) return -1;
    const int first = static_cast<int>(it - Operate.begin());
    // Erases by position without looking at the kinds, so it relies on three equal entries
    // standing together from the first one. The minimum keeps the range inside the list.
    const auto end = Operate.begin() + std::min<std::ptrdiff_t>(first + 3, static_cast<std::ptrdiff_t>(Operate.size()));
    Operate.erase(it, end);
    RemoveOperateType(3, kind, false);
    return first;
}

void TripleBar::RemoveOperateType(int count, int kind, bool isBack) {
    for (int n = 0; n < count; ++n) {
        if (isBack) {
            const auto it = std::find(OperateType.rbegin(), OperateType.rend(), kind);
            if (it == OperateType.rend()) return;
            // A reverse iterator's base() is the element after it, so it is stepped once before
            // converting to hit the entry that was found.
            OperateType.erase(std::next(it).base());
        } else {
            const auto it = std::find(OperateType.begin(), OperateType.end(), kind);
            if (it == OperateType.end()) return;
            OperateType.erase(it);
        }
    }
}

int TripleBar::Count(int kind) const {
    return static_cast<int>(std::count(OperateType.begin(), OperateType.end(), kind));
}

std::optional<int> TripleBar::BackOperateIndex() const {
    // Returns a kind, not an index. For taps 4, 7, 7, 7 the three 7s are passed over and the
    // answer is 4.
    for (auto it = OperateType.rbegin(); it != OperateType.rend(); ++it)
        if (Count(*it) <= 2) return *it;
    return std::nullopt;
}

int TripleBar::LastSlotOf(int kind) const {
    // Tests before it decrements, so the unsigned index never wraps inside the loop and an empty
    // bar falls through to -1.
    for (size_t i = Operate.size(); i-- > 0;)
        if (Operate[i].Type == kind) return static_cast<int>(i);
    return -1;
}

bool TripleBar::ShouldFinish() const {
    if (static_cast<int>(Operate.size()) < kSlots) return false;
    std::map<int, int> counts;
    // A triple not yet taken out keeps the level alive: counts of 3, 2, 2 go on, while 2, 2, 2, 1
    // is lost.
    for (const TriplePieceData& tile : Operate)
        if (++counts[tile.Type] >= 3) return false;
    return true;
}

std::vector<int> TripleBar::GetTipType() const {
    std::vector<int> order;
    std::map<int, int> counts;
    for (const TriplePieceData& tile : Operate)
        if (counts[tile.Type]++ == 0) order.push_back(tile.Type);
    // Kinds are tried from the left: 1, 2, 2 gives {2}, and 1, 2 gives {1, 1}.
    for (const int kind : order)
        if (counts[kind] == 2) return {kind};
    for (const int kind : order)
        if (counts[kind] == 1) return {kind, kind};
    return {};
}

}  // namespace game
