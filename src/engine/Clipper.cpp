/*
 * Tests a screen point against the node's rect; without a node, every point passes.
 */
#include "engine/Clipper.h"

#include "engine/Canvas.h"
#include "engine/Node.h"

namespace engine {

bool Clipper::IsRaycastLocationValid(Vec2 screenPos) const {
    return !node() || Canvas::RectContainsScreenPoint(*node(), screenPos);
}

}  // namespace engine
