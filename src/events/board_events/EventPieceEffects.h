#pragma once

#include <cstddef>

#include "board/engine/PieceEffectSlots.h"

namespace game {

class EventPiece;

enum class EventPieceEffect {
    Merge, Amplify, Reduce, Output, Lightning, Explosion, ToGround, BoxExplosion, ResMaxLevel, Infinite, Unlimited,
    Accelerate, Count
};

// The pooled effect objects of one event piece, at most one of each kind; the timed ones go
// back to their pool by themselves.
class EventPieceEffects {
public:
    bool Has(EventPieceEffect kind) const { return held_.Has(At(kind)); }
    void Show(EventPiece& piece, EventPieceEffect kind);
    void Remove(EventPieceEffect kind);
    void RemoveAll();

private:
    static constexpr size_t At(EventPieceEffect kind) { return static_cast<size_t>(kind); }

    PieceEffectSlots held_;
    EventPiece* owner_ = nullptr;
};

}  // namespace game
