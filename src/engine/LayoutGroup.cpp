/*
 * Supplies what concrete layout groups share: which children take part, how much room the padding
 * leaves, and how a computed position is written to a child. Measuring a node prefers an enabled
 * layout group, then a text, then the node's own size.
 */
#include "engine/LayoutGroup.h"

#include "engine/Node.h"
#include "engine/Text.h"

namespace engine {

Vec2 LayoutGroup::PreferredSizeOf(const Node& node) {
    for (LayoutGroup* g : node.GetComponents<LayoutGroup>())
        if (g->enabled()) return g->PreferredSize();
    if (const Text* t = node.GetComponent<Text>()) return {t->preferredWidth(), t->preferredHeight()};
    return node.size();
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
    std::vector<Node*> out;
    if (!node()) return out;
    for (const auto& child : node()->children())
        if (child->activeSelf() && !child->destroyed()) out.push_back(child.get());
    return out;
}

void LayoutGroup::Place(Node& child, float x, float y) {
    const Vec2 size = child.size();
    const Vec2 topLeft{0, 1};
    if (child.anchorMin() != topLeft || child.anchorMax() != topLeft) {
        child.SetAnchors(topLeft, topLeft);
        // The size was read before the anchors changed and is set again here, so re-anchoring
        // leaves it as it was.
        child.SetSize(size);
    }
    const Vec2 pv = child.pivot();
    // A 100 by 40 child with pivot (0.5, 0.5) placed at (10, 20) gets (60, -40).
    const Vec2 pos{x + pv.x * size.x, -(y + (1 - pv.y) * size.y)};
    if (child.anchoredPosition() != pos) child.SetAnchoredPosition(pos);
}

Vec2 LayoutGroup::InnerSize() const {
    const Vec2 s = node() ? node()->size() : Vec2{};
    return {s.x - padding_.left - padding_.right, s.y - padding_.top - padding_.bottom};
}

}  // namespace engine
