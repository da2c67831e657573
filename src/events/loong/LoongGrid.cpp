/*
 * Turns lattice indices into board coordinates and back to rows, for both the upright and the
 * oblique grid.
 */
#include "events/loong/LoongGrid.h"

namespace game {

engine::Vec3 LoongGrid::Cell(int type, int index) {
    if (Upright(type)) {
        // Index 45 is column 5, row 2: x = 170 - 323 = -153, y = 323 - 68 = 255.
        const int column = index % 20, row = index / 20;
        return {kPitch * static_cast<float>(column) - 323, 323 - kPitch * static_cast<float>(row), 0};
    }
    const auto a = static_cast<float>(index % 30), b = static_cast<float>(index / 30);
    // Columns run right and up, rows right and down; index 0 is the leftmost cell, with y = 0.
    return {kPitch * kCos * a + kPitch * kCos * b - 776.97864f, kPitch * kSin * a + kPitch * kSin * (29 - b) - 607.04224f, 0};
}

engine::Vec3 LoongGrid::Position(int type, int index, engine::Vec3 uprightOffset, engine::Vec3 obliqueOffset) {
    return Cell(type, index) + (Upright(type) ? uprightOffset : obliqueOffset) + engine::Vec3{0, kBoardDrop, 0};
}

int LoongGrid::Row(float iy, float uprightOffsetY) {
    auto top = [uprightOffsetY](int r) { return 340 - kPitch * static_cast<float>(r) + uprightOffsetY + kBoardDrop; };
    // With no offset, row 0 spans 286 to 320. Height 286 also fits row 1, but row 0 is tested
    // first.
    for (int r = 0; r <= 17; ++r)
        if (top(r + 1) <= iy && iy <= top(r)) return r;
    return -1;
}

engine::Vec3 LoongGrid::Corner(int type, bool columnUp, bool rowUp) {
    if (Upright(type)) return {columnUp ? 17.0f : -17.0f, rowUp ? -17.0f : 17.0f, 0};
    if (columnUp == rowUp) return {columnUp ? kHalfX : -kHalfX, 0, 0};
    return {0, columnUp ? kHalfY : -kHalfY, 0};
}

int LoongGrid::ParkReleaseIndex(int type, int index, int code) {
    switch (type) {
        // A size 2 piece from cell 100 lands on 100 - 40 - 20 = 40, three rows up.
        case 1: return index - 20 * code - 20;
        case 2: return index + 80;
        case 3:
        case 7: return index - code - 1;
        case 4:
        case 6: return index + 4;
        case 5: return index - 30 * code - 30;
        case 8: return index + 120;
        default: return index;
    }
}

}  // namespace game
