#pragma once

#include <vector>

#include "engine/PointerEvent.h"

namespace engine {

// Finds the active touch boxes under a screen point through the main camera and the 3D bodies
// under it through the camera drawn on top: a view of its own over the town puts its bodies
// first; through one camera the nearest comes first.
// The event system asks it only when no UI graphic is under the point, so the UI stays on top.
class WorldRaycaster {
public:
    static std::vector<RaycastResult> RaycastAll(Vec2 screenPos);
};

}  // namespace engine
