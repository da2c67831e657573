#pragma once

#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "board/PieceExchangeData.h"
#include "engine/Math.h"

namespace game {

// One cell of a level file: the tile's picture (equal types pair), and two values kept as read.
struct DrizoPieceData {
    int Type = 0;
    int Index = 0;
    int Mask = 1;

    template <class V>
    void Fields(V& v) {
        v("Type", Type);
        v("Index", Index);
        v("Mask", Mask);
    }
};

struct DrizoCheckerboardData {
    std::vector<DrizoPieceData> List;

    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

// The tiles' state the drop test reads: each cell's picture (0 for no tile) and whether it was
// removed.
struct DrizoGrid {
    std::array<int, 99> types{};
    std::bitset<99> removed;
};

// The water grid's rules: cell positions, the drop test that pairs a dragged tile with an
// equal neighbour, the drop spawner and the defensive read of a level file.
class DrizoRules {
public:
    static constexpr int kColumns = 9;
    static constexpr int kRows = 11;
    static constexpr int kCells = kColumns * kRows;
    static constexpr float kSpacing = 80;
    static constexpr float kTile = 100;
    static constexpr int kDropEvery = 10;  // frames
    static constexpr int kMaxDrops = 600;

    static engine::Vec3 GetPosition(int cell);
    // Two 100-unit squares overlapping by d x e pair from 800 up.
    static bool Pairs(float d, float e);
    // The cells a tile dropped at `p` overlaps by at least the pairing area, other than its own,
    // largest overlap first.
    static std::vector<PieceExchangeData> Candidates(engine::Vec3 p, int ownCell);
    // The cell the tile of `ownCell` pairs with when dropped at `p`; -1 when it goes back.
    static int Partner(const DrizoGrid& grid, int ownCell, engine::Vec3 p);

    // The level file's cells, one per grid cell: a missing or bad entry stays empty (type 0)
    // with a log line; an unreadable file leaves every cell empty.
    static DrizoCheckerboardData ReadLevel(const std::string& text, const std::string& name);
};

// Drops over the panel's life: one every ten frames, 600 in all, never reset by a reopening.
struct DrizoDrops {
    int Count = 0;        // frames since the last drop
    int TargetCount = 0;  // drops made

    // One frame; true when a drop is to be made.
    bool Tick();
};

}  // namespace game
