#pragma once

#include <vector>

#include "engine/PointerEvent.h"

namespace engine {

// Finds the active touch boxes under a screen point through the main camera, nearest first,
// then the 3D bodies under it through the camera drawn on top, nearest first.
// The event system asks it only when no UI graphic is under the point, so the UI stays on top.
class WorldRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPos);
};

}  // namespace engine
