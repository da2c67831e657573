#include "engine/UiRaycaster.h"

#include <algorithm>
#include <typeinfo>
#include <unordered_map>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Clipper.h"
#include "engine/Graphic.h"
#include "engine/Node.h"

namespace engine {

namespace {

enum class Role : unsigned char { None, Canvas, Clipper, Graphic };

// What each component type means to a raycast, learnt once per type: the walk visits every
// component of every node on each press, and three failed dynamic_casts per component were
// most of a frame's time. Main thread only, as the whole tree is.
Role RoleOf(Component* c) {
    static std::unordered_map<const std::type_info*, Role> known;
    const std::type_info* type = &typeid(*c);
    auto it = known.find(type);
    if (it != known.end()) return it->second;
    Role role = Role::None;
    if (dynamic_cast<Canvas*>(c)) role = Role::Canvas;
    else if (dynamic_cast<Clipper*>(c)) role = Role::Clipper;
    else if (dynamic_cast<Graphic*>(c)) role = Role::Graphic;
    known.emplace(type, role);
    return role;
}

class Walk {
public:
    explicit Walk(Vec2 p) : p_(p) {}

    void Visit(Node& node, int order) {
        if (!node.activeInHierarchy() || node.destroyed()) return;
        const int depth = counter_++;
        // One pass over the components: a raycast visits every node of the UI.
        const size_t firstHit = hits_.size();
        for (const auto& component : node.components()) {
            Component* c = component.get();
            if (c->destroyed()) continue;
            switch (RoleOf(c)) {
            case Role::Canvas: {
                auto* canvas = static_cast<Canvas*>(c);
                if (canvas->enabled() && canvas->overrideSorting()) order = canvas->sortingOrder();
                break;
            }
            case Role::Clipper: {
                auto* clip = static_cast<Clipper*>(c);
                if (clip->enabled() && !clip->IsRaycastLocationValid(p_)) {  // the whole subtree is clipped
                    hits_.resize(firstHit);
                    return;
                }
                break;
            }
            case Role::Graphic: {
                auto* g = static_cast<Graphic*>(c);
                if (g->isActiveAndEnabled() && g->raycastTarget() && g->HitTest(p_) && CanvasGroup::AllowsRaycasts(node))
                    hits_.push_back({node.handle(), g, order, depth, p_});
                break;
            }
            case Role::None: break;
            }
        }
        // A sorting canvas listed after a graphic of the same node still sorts that graphic.
        for (size_t i = firstHit; i < hits_.size(); ++i) hits_[i].sortingOrder = order;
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
