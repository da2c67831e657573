#pragma once

#include "engine/Math.h"

namespace game {

// The board's two lattices: an upright 20 x 20 grid of pitch 34 for directions 1 to 4 and an
// oblique 30 x 30 grid of the same pitch turned by 38 degrees for directions 5 to 8. Cells are
// row x N + column; positions are the cell centres in board units.
class LoongGrid {
public:
    static constexpr float kPitch = 34;
    static constexpr float kCos = 0.7880108f;  // cos 38
    static constexpr float kSin = 0.6156615f;  // sin 38
    static constexpr float kHalfX = 26.792366f;  // 34 cos 38: half the oblique cell's width
    static constexpr float kHalfY = 20.932491f;  // 34 sin 38: half its height
    static constexpr float kBoardDrop = -20;     // both grids sit 20 units lower than drawn

    static bool Upright(int type) { return type <= 4; }
    static int Size(int type) { return Upright(type) ? 20 : 30; }
    static bool OnGrid(int type, int index) { return index >= 0 && index < Size(type) * Size(type); }

    // The cell centre, before the level's grid offset.
    static engine::Vec3 Cell(int type, int index);
    // The cell centre with the level's offset of that grid.
    static engine::Vec3 Position(int type, int index, engine::Vec3 uprightOffset, engine::Vec3 obliqueOffset);
    // The upright row (0 to 17) whose band holds the height iy, or -1; a height on a border
    // belongs to the upper row.
    static int Row(float iy, float uprightOffsetY);
    // The offset from a cell centre to one of its corners: columnUp / rowUp pick the side
    // toward the higher column / row.
    static engine::Vec3 Corner(int type, bool columnUp, bool rowUp);
    // Where a park of that type and top-left cell puts the piece of size `code` it releases.
    static int ParkReleaseIndex(int type, int index, int code);
};

}  // namespace game
