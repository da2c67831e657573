#pragma once

namespace game {

class PassPiece;

// What a tapped currency piece pays: gold (which also feeds the Sailboat race), diamonds or
// uncapped energy, at once, with up to five icons flying to the top bar. Other chains pay nothing.
class PassPieceCoins {
public:
    static constexpr int kGold = 21;
    static constexpr int kGem = 22;
    static constexpr int kEnergy = 23;

    static void Collect(const PassPiece& piece);
};

}  // namespace game
