#include "engine/UiRaycaster.h"

#include <algorithm>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Clipper.h"
#include "engine/Graphic.h"
#include "engine/Node.h"

namespace engine {

namespace {

class Walk {
public:
    explicit Walk(Vec2 p) : p_(p) {}

    void Visit(Node& node, int order) {
        if (!node.activeInHierarchy() || node.destroyed()) return;
        const int depth = counter_++;
        for (Canvas* c : node.GetComponents<Canvas>())
            if (c->enabled() && c->overrideSorting()) order = c->sortingOrder();
        for (Clipper* clip : node.GetComponents<Clipper>())
            if (clip->enabled() && !clip->IsRaycastLocationValid(p_)) return;  // the whole subtree is clipped
        for (Graphic* g : node.GetComponents<Graphic>())
            if (g->isActiveAndEnabled() && g->raycastTarget() && g->HitTest(p_) && CanvasGroup::AllowsRaycasts(node))
                hits_.push_back({node.handle(), g, order, depth, p_});
        for (const auto& child : node.children()) Visit(*child, order);
    }

    std::vector<RaycastResult> Take() {
        std::stable_sort(hits_.begin(), hits_.end(), [](const RaycastResult& a, const RaycastResult& b) {
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
            return a.depth > b.depth;
        });
        return std::move(hits_);
    }

private:
    Vec2 p_;
    int counter_ = 0;
    std::vector<RaycastResult> hits_;
};

}  // namespace

std::vector<RaycastResult> UiRaycaster::RaycastAll(Vec2 screenPos) {
    Walk walk(screenPos);
    for (Canvas* canvas : Canvas::RootCanvases()) walk.Visit(*canvas->node(), canvas->sortingOrder());
    return walk.Take();
}

}  // namespace engine
