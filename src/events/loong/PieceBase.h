#pragma once

#include "engine/Component.h"

namespace game {

// The board's pieces: arrow pieces, park stacks and the belt. Removal goes through here so the
// board's clean-up treats them alike.
class PieceBase : public engine::Behaviour {
public:
    // Removes the piece at once.
    virtual void GameDestory();
};

}  // namespace game
