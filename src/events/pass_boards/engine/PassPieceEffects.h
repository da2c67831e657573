#pragma once

#include <cstddef>

#include "board/engine/PieceEffectSlots.h"

namespace game {

class PassBoardPanel;

// The effects a pass board piece can show, each at most once, each taken from its pool
// and given back when removed; the timed ones remove themselves.
class PassPieceEffects {
public:
    enum class Kind { Merge, Reduce, Amplify, Output, ToGround, BoxExplosion, ResMaxLevel, Explosion, Take, Upgrade, Count };

    void Show(PassBoardPanel& panel, engine::Node* parent, Kind kind);
    void Remove(PassBoardPanel& panel, Kind kind);
    void RemoveAll(PassBoardPanel& panel);
    bool Has(Kind kind) const;

private:
    PieceEffectSlots shown_;
};

}  // namespace game
