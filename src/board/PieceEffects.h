#pragma once

#include <cstddef>

#include "board/engine/PieceEffectSlots.h"

namespace game {

class Piece;

// One slot per kind of effect object; a slot holds at most one.
enum class PieceEffect {
    Merge, Amplify, Reduce, Output, Explosion, ToGround, Knapsack, Lightning, BoxExplosion,
    ResMaxLevel, Decompose, Accelerate, Upgradation, Infinite, Unlimited, Count
};

// The effect objects a piece shows, taken from the board's pools and given back to them; the
// short-lived ones go back by themselves.
class PieceEffects {
public:
    bool Has(PieceEffect slot) const { return slots_.Has(Index(slot)); }
    void Show(Piece& piece, PieceEffect slot);
    void Remove(const Piece& piece, PieceEffect slot);
    void RemoveAll(const Piece& piece);

private:
    static constexpr size_t Index(PieceEffect e) { return static_cast<size_t>(e); }

    PieceEffectSlots slots_;
};

}  // namespace game
