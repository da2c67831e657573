/*
 * Gives pieces a default removal that destroys their node immediately.
 */
#include "events/loong/PieceBase.h"

#include "engine/Node.h"

namespace game {

void PieceBase::GameDestory() {
    if (engine::Node* n = node()) engine::Node::DestroyImmediate(n);
}

}  // namespace game
