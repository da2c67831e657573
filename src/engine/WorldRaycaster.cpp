#include "engine/WorldRaycaster.h"

#include <algorithm>
#include <utility>

#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/TouchBox.h"
#include "engine/World.h"

namespace engine {

std::vector<RaycastResult> WorldRaycaster::RaycastAll(Vec2 screenPos) {
    Camera* camera = Camera::main();
    if (!camera) return {};
    const Vec3 origin = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0});
    const Vec3 direction = camera->node()->TransformVector({0, 0, 1}).Normalized();
    std::vector<std::pair<float, Node*>> hits;
    for (const auto& root : World::Get().roots())
        for (TouchBox* box : root->GetComponentsInChildren<TouchBox>())
            if (box->enabled())
                if (const float t = box->Hit(origin, direction); t >= 0) hits.emplace_back(t, box->node());
    std::stable_sort(hits.begin(), hits.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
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
