/*
 * Links cells to pieces through an array of slots whose emptied entries form a free list for
 * reuse; the map holds bare pointers and deletes no piece.
 */
#include "events/pass_boards/engine/PassBoardMap.h"

namespace game {

void PassBoardMap::Resize(int cells) {
    slots_.clear();
    // A negative count gives an empty map.
    slotOf_.assign(cells > 0 ? cells : 0, -1);
    freeList_ = -1;
    count_ = 0;
}

PassPiece* PassBoardMap::Find(int cell) const {
    if (!Valid(cell) || slotOf_[cell] < 0) return nullptr;
    return slots_[slotOf_[cell]].piece;
}

bool PassBoardMap::Add(int cell, PassPiece* piece) {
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

bool PassBoardMap::Remove(int cell) {
    if (!Valid(cell) || slotOf_[cell] < 0) return false;
    const int slot = slotOf_[cell];
    slots_[slot] = {-1, nullptr, freeList_};
    freeList_ = slot;
    slotOf_[cell] = -1;
    --count_;
    return true;
}

// The keys come in slot order, not cell order: adding 5 and 2, removing 5 and adding 9 gives 9, 2,
// because 9 reuses the first slot.
std::vector<int> PassBoardMap::Keys() const {
    std::vector<int> keys;
    keys.reserve(count_);
    for (const Slot& s : slots_)
        if (s.piece) keys.push_back(s.cell);
    return keys;
}

}  // namespace game
