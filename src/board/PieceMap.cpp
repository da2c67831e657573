/*
 * Keeps pieces by cell through two tables: slotOf_ gives a cell's slot, or -1 when empty, and
 * slots_ holds the cell and piece. Freed slots are chained through nextFree and used again before
 * slots_ grows.
 */
#include "board/PieceMap.h"

namespace game {

std::array<int, PieceMap::kCells> PieceMap::MakeEmpty() {
    std::array<int, kCells> empty{};
    empty.fill(-1);
    return empty;
}

Piece* PieceMap::Find(int cell) const {
    if (!Valid(cell) || slotOf_[cell] < 0) return nullptr;
    return slots_[slotOf_[cell]].piece;
}

bool PieceMap::Add(int cell, Piece* piece) {
    // An occupied cell is refused, never overwritten.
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

bool PieceMap::Remove(int cell) {
    if (!Valid(cell) || slotOf_[cell] < 0) return false;
    const int slot = slotOf_[cell];
    // With freeList_ at 5, freeing slot 2 chains 2 to 5, so the next Add takes 2.
    slots_[slot] = {-1, nullptr, freeList_};
    freeList_ = slot;
    slotOf_[cell] = -1;
    --count_;
    return true;
}

void PieceMap::Clear() {
    slots_.clear();
    slotOf_ = MakeEmpty();
    freeList_ = -1;
    count_ = 0;
}

// The copy follows slot order, not cell order.
std::vector<int> PieceMap::Keys() const {
    std::vector<int> keys;
    keys.reserve(count_);
    for (const Slot& s : slots_)
        if (s.piece) keys.push_back(s.cell);
    return keys;
}

}  // namespace game
