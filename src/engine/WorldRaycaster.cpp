#include "engine/WorldRaycaster.h"

#include <algorithm>
#include <utility>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/TouchBox.h"
#include "engine/World.h"

namespace engine {

std::vector<RaycastResult> WorldRaycaster::RaycastAll(Vec2 screenPos) {
    std::vector<std::pair<float, Node*>> hits;
    if (Camera* camera = Camera::main()) {
        const Vec3 origin = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
        const Vec3 direction = camera->node()->TransformVector({0, 0, 1}).Normalized();
        for (const auto& root : World::Get().roots())
            for (TouchBox* box : root->GetComponentsInChildren<TouchBox>())
                if (box->enabled())
                    if (const float t = box->Hit(origin, direction); t >= 0) hits.emplace_back(t, box->node());
        std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    // Bodies come after the touch boxes, through the view drawn on top, nearest first.
    if (const Camera* top = Camera::top(); top && Physics3D::Get().bodyCount() > 0)
        for (const Physics3D::Hit& hit : Physics3D::PickAll(*top, screenPos)) hits.emplace_back(hit.distance, hit.node);
    std::vector<RaycastResult> out;
    for (auto& [t, n] : hits) {
        RaycastResult r;
        r.node = n->handle();
        r.screenPosition = screenPos;
        out.push_back(r);
    }
    return out;
}

}  // namespace engine
