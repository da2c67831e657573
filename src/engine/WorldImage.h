#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A picture standing in the world (a town building, figure or ground), seen through the main
// camera. It stands upright facing the camera at `center` in the node's space, `size` units
// across; it mirrors when the node is turned away from the camera's right, so a figure walking
// left faces left.
class WorldImage : public Behaviour {
public:
    std::string sprite;
    Vec3 center{};
    Vec2 size{1, 1};

    // What a node-tree entry holds.
    template <class V>
    void Fields(V& v) {
        v("sprite", sprite);
        v("center", center);
        v("size", size);
    }
};

}  // namespace engine
