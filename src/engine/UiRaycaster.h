#pragma once

#include <vector>

#include "engine/PointerEvent.h"

namespace engine {

// Finds the graphics under a screen point across every active canvas, topmost first:
// higher canvas sorting order first, then later in tree order (later siblings draw on top).
// Skips inactive nodes, disabled graphics, graphics that are no ray-cast target, groups that
// do not block ray casts and points clipped away by a mask above the graphic.
class UiRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPos);
};

}  // namespace engine
