#pragma once

#include <vector>

namespace game {

class PassPiece;

// An event board's cell -> piece map of any size. It walks in the order entries were added,
// except that a new entry takes the place of the most recently removed one whose place is
// still free, so the saved list keeps its order when a piece is replaced.
class PassBoardMap {
public:
    explicit PassBoardMap(int cells = 0) { Resize(cells); }

    // Empties the map and sizes it for `cells` cells.
    void Resize(int cells);
    PassPiece* Find(int cell) const;
    bool Contains(int cell) const { return Find(cell) != nullptr; }
    // False (nothing changes) for a cell outside the map or one already taken.
    bool Add(int cell, PassPiece* piece);
    bool Remove(int cell);
    int Count() const { return count_; }
    // The cells in walking order: a copy, so the walk may change the map.
    std::vector<int> Keys() const;

private:
    struct Slot {
        int cell = -1;
        PassPiece* piece = nullptr;
        int nextFree = -1;
    };

    bool Valid(int cell) const { return cell >= 0 && cell < static_cast<int>(slotOf_.size()); }

    std::vector<Slot> slots_;
    std::vector<int> slotOf_;
    int freeList_ = -1;
    int count_ = 0;
};

}  // namespace game
