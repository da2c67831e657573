/*
 * Keeps one shared list of enabled boxes and tests a ray against a single box. OnEnable adds a box
 * once; OnDisable, OnDestroy and the destructor each take it out, and erasing an absent one does
 * nothing.
 */
#include "engine/TouchBox.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

std::vector<TouchBox*>& TouchBox::LiveList() {
    static std::vector<TouchBox*> live;
    return live;
}

const std::vector<TouchBox*>& TouchBox::Live() { return LiveList(); }

TouchBox::~TouchBox() { std::erase(LiveList(), this); }

void TouchBox::OnEnable() {
    std::vector<TouchBox*>& live = LiveList();
    if (std::find(live.begin(), live.end(), this) == live.end()) live.push_back(this);
}

void TouchBox::OnDisable() { std::erase(LiveList(), this); }

void TouchBox::OnDestroy() { std::erase(LiveList(), this); }

// Clips the ray to the box's three pairs of faces in turn and keeps the common interval. With an
// untransformed node, a unit box at the origin met from z = -5 along +z gives 4.5 to 5.5 and
// returns 4.5; an origin inside the box returns 0.
float TouchBox::Hit(Vec3 origin, Vec3 direction) const {
    // The ray in the box's local space, where the box is axis-aligned.
    const Mat4 toLocal = node()->WorldToLocal();
    const Vec3 o = toLocal.MultiplyPoint(origin) - center;
    // Not normalized again, so the result stays in units of the direction passed in, whatever the
    // node's scale.
    const Vec3 d = toLocal.MultiplyVector(direction);
    const float half[3] = {size.x * 0.5f, size.y * 0.5f, size.z * 0.5f};
    const float os[3] = {o.x, o.y, o.z};
    const float ds[3] = {d.x, d.y, d.z};
    float nearT = -INFINITY, farT = INFINITY;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::fabs(ds[axis]) < 1e-9f) {
            if (std::fabs(os[axis]) > half[axis]) return -1;
            continue;
        }
        float t1 = (-half[axis] - os[axis]) / ds[axis];
        float t2 = (half[axis] - os[axis]) / ds[axis];
        if (t1 > t2) std::swap(t1, t2);
        nearT = std::max(nearT, t1);
        farT = std::min(farT, t2);
        if (nearT > farT) return -1;
    }
    if (farT < 0) return -1;
    return std::max(nearT, 0.0f);
}

}  // namespace engine
