#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// Base of the masks: while enabled, nothing below its node (and the node itself) takes a
// hit outside the node's rect.
class Clipper : public Behaviour {
public:
    bool IsRaycastLocationValid(Vec2 screenPos) const;
};

}  // namespace engine
