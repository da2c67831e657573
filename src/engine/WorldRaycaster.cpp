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
    Camera* main = Camera::main();
    if (main) {
        const Vec3 origin = main->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
        const Vec3 direction = main->node()->TransformVector({0, 0, 1}).Normalized();
        for (TouchBox* box : TouchBox::Live())
            if (box->isActiveAndEnabled())
                if (const float t = box->Hit(origin, direction); t >= 0) hits.emplace_back(t, box->node());
    }
    // Bodies are seen through the view drawn on top. When that is another view than the main
    // camera's, it covers the town, so its bodies come before every touch box; through one
    // camera the nearest of either comes first.
    const Camera* top = Camera::top();
    std::vector<std::pair<float, Node*>> bodies;
    if (top && Physics3D::Get().bodyCount() > 0)
        for (const Physics3D::Hit& hit : Physics3D::PickAll(*top, screenPos)) bodies.emplace_back(hit.distance, hit.node);
    const auto nearer = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (top == main) {
        hits.insert(hits.end(), bodies.begin(), bodies.end());
        std::stable_sort(hits.begin(), hits.end(), nearer);
    } else {
        std::stable_sort(hits.begin(), hits.end(), nearer);
        hits.insert(hits.begin(), bodies.begin(), bodies.end());
    }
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
