/*
 * Lays children out along one axis, with a flag choosing row or column. Measuring works in (along,
 * across) terms, which the preferred size turns back into x and y, while layout uses the along
 * total to align the whole run and then aligns each child separately across it.
 */
#include "engine/LinearLayoutGroup.h"

#include <algorithm>

#include "engine/Node.h"

namespace engine {

Vec2 LinearLayoutGroup::Extent(const std::vector<Node*>& children) const {
    float along = 0, across = 0;
    for (const Node* c : children) {
        const Vec2 s = c->size();
        along += horizontal_ ? s.x : s.y;
        across = std::max(across, horizontal_ ? s.y : s.x);
    }
    // Gaps lie only between children: three children add two spacings, one or none adds nothing.
    if (children.size() > 1) along += spacing_ * static_cast<float>(children.size() - 1);
    return {along, across};
}

Vec2 LinearLayoutGroup::PreferredSize() const {
    const Vec2 e = Extent(LayoutChildren());
    const Padding& p = padding();
    const Vec2 content = horizontal_ ? e : Vec2{e.y, e.x};
    return {p.left + content.x + p.right, p.top + content.y + p.bottom};
}

void LinearLayoutGroup::LayoutNow() {
    const auto children = LayoutChildren();
    const Vec2 inner = InnerSize();
    const Padding& p = padding();
    const float fx = AnchorFractionX(childAlignment()), fy = AnchorFractionY(childAlignment());
    const float along = Extent(children).x;
    // With 300 of inner width, children taking 200 and fx 0.5, the row starts 50 past the left
    // padding. If the children need more than the inner size, the difference turns negative and
    // the run starts earlier.
    float cursor = horizontal_ ? p.left + (inner.x - along) * fx : p.top + (inner.y - along) * fy;
    for (Node* c : children) {
        const Vec2 s = c->size();
        if (horizontal_) {
            Place(*c, cursor, p.top + (inner.y - s.y) * fy);
            cursor += s.x + spacing_;
        } else {
            Place(*c, p.left + (inner.x - s.x) * fx, cursor);
            cursor += s.y + spacing_;
        }
    }
}

}  // namespace engine
