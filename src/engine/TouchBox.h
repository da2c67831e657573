#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// A box in a node's local space that catches pointers through the main camera, for scene
// objects outside the UI (town figures and buildings). Pointer handlers on the node or above
// it hear the events, as they do for UI graphics.
class TouchBox : public Behaviour {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};

    // What a node-tree entry holds.
    template <class V>
    void Fields(V& v) {
        v("center", center);
        v("size", size);
    }

    ~TouchBox() override;

    // Distance along the camera ray to the box, or a negative value when the ray misses it.
    float Hit(Vec3 origin, Vec3 direction) const;

    // The boxes that are active and enabled now, in the order they became so: a press asks
    // them all, and walking the whole scene for them cost more than the hit tests.
    static const std::vector<TouchBox*>& Live();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static std::vector<TouchBox*>& LiveList();
};

}  // namespace engine
