#pragma once

#include <array>
#include <vector>

namespace game {

class EventPiece;

// An event board's cell -> piece map. It walks in insertion order, except that a new entry
// takes the slot of the most recently removed one (the saved list follows this order).
class EventPieceMap {
public:
    static constexpr int kCells = 63;

    EventPiece* Find(int cell) const { return Valid(cell) && slotOf_[cell] >= 0 ? slots_[slotOf_[cell]].piece : nullptr; }
    bool Contains(int cell) const { return Find(cell) != nullptr; }
    // False (nothing changes) for a cell outside the board or one already taken.
    bool Add(int cell, EventPiece* piece);
    bool Remove(int cell);
    int Count() const { return count_; }
    // The cells in walking order: a copy, so the walk may change the map.
    std::vector<int> Keys() const;

    static bool Valid(int cell) { return cell >= 0 && cell < kCells; }

private:
    struct Slot {
        int cell = -1;
        EventPiece* piece = nullptr;
    };

    std::vector<Slot> slots_;
    std::vector<int> freed_;  // freed slots, the most recent last
    std::array<int, kCells> slotOf_ = Empty();
    int count_ = 0;

    static std::array<int, kCells> Empty() {
        std::array<int, kCells> a{};
        a.fill(-1);
        return a;
    }
};

}  // namespace game
