#pragma once

#include <array>
#include <vector>

namespace game {

class Piece;

// The board's cell -> piece map. It walks in insertion order, except that a new entry takes
// the slot of the most recently removed one, so the saved list keeps its order across a
// restart and a replaced piece keeps its place in it.
class PieceMap {
public:
    static constexpr int kCells = 63;

    Piece* Find(int cell) const;
    bool Contains(int cell) const { return Find(cell) != nullptr; }
    // False (nothing changes) for a cell outside the board or one already taken.
    bool Add(int cell, Piece* piece);
    bool Remove(int cell);
    void Clear();
    int Count() const { return count_; }
    // The cells in walking order: a copy, so the walk may change the map.
    std::vector<int> Keys() const;

private:
    struct Slot {
        int cell = -1;
        Piece* piece = nullptr;
        int nextFree = -1;
    };

    static bool Valid(int cell) { return cell >= 0 && cell < kCells; }

    std::vector<Slot> slots_;
    std::array<int, kCells> slotOf_ = MakeEmpty();
    int freeList_ = -1;
    int count_ = 0;

    static std::array<int, kCells> MakeEmpty();
};

}  // namespace game
