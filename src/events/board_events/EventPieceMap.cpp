/*
 * Keeps pieces in a slot list, with slotOf_ leading from each cell to its slot. Removal empties a
 * slot and queues it for reuse, so the other pieces never move.
 */
#include "events/board_events/EventPieceMap.h"

namespace game {

bool EventPieceMap::Add(int cell, EventPiece* piece) {
    if (!Valid(cell) || slotOf_[cell] >= 0 || !piece) return false;
    int slot = static_cast<int>(slots_.size());
    if (!freed_.empty()) {
        slot = freed_.back();
        freed_.pop_back();
        slots_[slot] = {cell, piece};
    } else {
        slots_.push_back({cell, piece});
    }
    slotOf_[cell] = slot;
    ++count_;
    return true;
}

bool EventPieceMap::Remove(int cell) {
    if (!Valid(cell) || slotOf_[cell] < 0) return false;
    const int slot = slotOf_[cell];
    slots_[slot] = {};
    freed_.push_back(slot);
    slotOf_[cell] = -1;
    --count_;
    return true;
}

// Follows slot order, not cell order: add cells 5, 9 and 12, remove 9, add 20, and the result is
// 5, 20, 12.
std::vector<int> EventPieceMap::Keys() const {
    std::vector<int> keys;
    keys.reserve(count_);
    for (const Slot& slot : slots_)
        if (slot.piece) keys.push_back(slot.cell);
    return keys;
}

}  // namespace game
