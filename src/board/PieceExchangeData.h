#pragma once

namespace game {

// One candidate cell under a dropped piece. m_x and m_y say on which side of the drop point
// the cell lies (-1 the floor column or row, +1 the ceiling one); x and y are the overlaps.
struct PieceExchangeData {
    int index = 0;
    int m_x = 0;
    int m_y = 0;
    float x = 0;
    float y = 0;
    float area = 0;
};

}  // namespace game
