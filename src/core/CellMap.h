#pragma once

#include <vector>

namespace game {

// A board's cell -> piece map. It walks in insertion order, except that a new entry takes the
// slot of the most recently removed one, so the saved list keeps its order across a restart
// and a replaced piece keeps its place in it. The pieces are not owned.
template <class Piece>
class CellMap {
public:
    explicit CellMap(int cells = 0) { Resize(cells); }

    // Empties the map and sizes it for `cells` cells.
    void Resize(int cells) {
        slots_.clear();
        slotOf_.assign(cells > 0 ? cells : 0, -1);
        freeList_ = -1;
        count_ = 0;
    }
    void Clear() { Resize(static_cast<int>(slotOf_.size())); }

    Piece* Find(int cell) const { return Valid(cell) && slotOf_[cell] >= 0 ? slots_[slotOf_[cell]].piece : nullptr; }
    bool Contains(int cell) const { return Find(cell) != nullptr; }
    int Count() const { return count_; }

    // False (nothing changes) for a cell outside the map or one already taken.
    bool Add(int cell, Piece* piece) {
        if (!Valid(cell) || !piece || slotOf_[cell] >= 0) return false;
        int slot = freeList_;
        if (slot >= 0) {
            freeList_ = slots_[slot].nextFree;
        } else {
            slot = static_cast<int>(slots_.size());
            slots_.emplace_back();
        }
        slots_[slot] = {cell, piece, -1};
        slotOf_[cell] = slot;
        ++count_;
        return true;
    }

    bool Remove(int cell) {
        if (!Valid(cell) || slotOf_[cell] < 0) return false;
        const int slot = slotOf_[cell];
        slots_[slot] = {-1, nullptr, freeList_};
        freeList_ = slot;
        slotOf_[cell] = -1;
        --count_;
        return true;
    }

    // The cells in walking order: a copy, so the walk may change the map.
    std::vector<int> Keys() const {
        std::vector<int> keys;
        keys.reserve(count_);
        for (const Slot& s : slots_)
            if (s.piece) keys.push_back(s.cell);
        return keys;
    }

private:
    struct Slot {
        int cell = -1;
        Piece* piece = nullptr;
        int nextFree = -1;
    };

    bool Valid(int cell) const { return cell >= 0 && cell < static_cast<int>(slotOf_.size()); }

    std::vector<Slot> slots_;
    std::vector<int> slotOf_;
    int freeList_ = -1;
    int count_ = 0;
};

}  // namespace game
