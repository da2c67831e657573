/*
 * Keeps the bar's entries, code and type, in slot order in Operate. BackIndex finds the slot that
 * groups a new entry with its type, Insert fills it, LandedTriples names the types ready to go and
 * RemoveOperate takes three out. Nothing is removed unasked, so the caller drives these steps.
 */
#include "events/puzzles/catchgoose/CatchGooseBar.h"

#include <algorithm>
#include <map>

namespace game {
namespace {

// Counts per type and the types in the order of their first entry.
struct Tally {
    // Kept beside the map, which sorts by type and would lose the slot order.
    std::vector<int> order;
    std::map<int, int> counts;

    void Add(int type) {
        if (counts[type]++ == 0) order.push_back(type);
    }
};

}  // namespace

bool CatchGooseBar::IsFull(int shownItems) const { return size() >= kSlots || shownItems > kSlots - 1; }

// Gives the slot just behind the first run of the type: for types 4, 4, 7 it is 2 for type 4, and
// the end for 7 or an absent type.
int CatchGooseBar::BackIndex(int type) const {
    bool passed = false;
    for (size_t i = 0; i < Operate.size(); ++i) {
        if (Operate[i].type == type) passed = true;
        else if (passed) return static_cast<int>(i);
    }
    return size();
}

void CatchGooseBar::Insert(int code, int type, int slot) {
    // Clamped because inserting outside the list is undefined; a slot too large appends.
    const auto at = static_cast<std::ptrdiff_t>(std::clamp(slot, 0, size()));
    Operate.insert(Operate.begin() + at, CatchGooseEntry{code, type});
}

int CatchGooseBar::GetWaitItemIndex(int code) const {
    for (size_t i = 0; i < Operate.size(); ++i)
        if (Operate[i].code == code) return static_cast<int>(i);
    return -1;
}

std::vector<int> CatchGooseBar::LandedTriples(const std::vector<bool>& landedSlots) const {
    Tally tally;
    // Entries without a landed flag are not counted.
    for (size_t i = 0; i < Operate.size() && i < landedSlots.size(); ++i)
        if (landedSlots[i]) tally.Add(Operate[i].type);
    std::vector<int> triples;
    for (const int type : tally.order)
        if (tally.counts[type] >= 3) triples.push_back(type);
    return triples;
}

std::vector<int> CatchGooseBar::RemoveOperate(int type, int& first) {
    const auto it = std::find_if(Operate.begin(), Operate.end(), [type](const CatchGooseEntry& e) { return e.type == type; });
    first = -1;
    if (it == Operate.end()) return {};
    first = static_cast<int>(it - Operate.begin());
    // Takes up to three neighbouring slots without comparing types, so equal types must stand
    // together, as BackIndex places them.
    const auto end = Operate.begin() + std::min<std::ptrdiff_t>(first + 3, static_cast<std::ptrdiff_t>(Operate.size()));
    std::vector<int> codes;
    for (auto e = it; e != end; ++e) codes.push_back(e->code);
    Operate.erase(it, end);
    return codes;
}

bool CatchGooseBar::ShouldFinish() const {
    if (size() < kSlots) return false;
    Tally tally;
    for (const CatchGooseEntry& e : Operate) tally.Add(e.type);
    // A full bar that still holds a triple is not finished, since removing it frees slots.
    return std::none_of(tally.order.begin(), tally.order.end(), [&tally](int t) { return tally.counts[t] >= 3; });
}

// Lists the types needed to make a triple, pairs first: 4, 7, 7 gives 7 once, while 4, 7 gives 4
// twice.
std::vector<int> CatchGooseBar::TipList() const {
    Tally tally;
    for (const CatchGooseEntry& e : Operate) tally.Add(e.type);
    for (const int type : tally.order)
        if (tally.counts[type] == 2) return {type};
    for (const int type : tally.order)
        if (tally.counts[type] == 1) return {type, type};
    return {};
}

}  // namespace game
