#include "engine/CanvasGroup.h"

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

namespace {
// Visits the active groups from the node upwards, stopping after one that ignores its
// parents or when the visitor returns false.
template <class F>
void ForEachGroup(const Node& node, F&& visit) {
    for (const Node* n = &node; n; n = n->parent()) {
        bool stop = false;
        for (CanvasGroup* g : n->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!visit(*g)) return;
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float a) { alpha_ = std::isnan(a) ? 0 : Clamp01(a); }

float CanvasGroup::EffectiveAlpha(const Node& node) {
    float a = 1;
    ForEachGroup(node, [&](const CanvasGroup& g) { a *= g.alpha(); return true; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { ok = g.interactable(); return ok; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    bool ok = true;
    ForEachGroup(node, [&](const CanvasGroup& g) { ok = g.blocksRaycasts(); return ok; });
    return ok;
}

}  // namespace engine
