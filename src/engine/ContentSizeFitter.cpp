#include "engine/ContentSizeFitter.h"

#include "engine/LayoutGroup.h"
#include "engine/Node.h"

namespace engine {

// Minimum sizes are not tracked apart from preferred ones, so both fit modes use the preferred size.
void ContentSizeFitter::Fit() {
    Node* n = node();
    if (!n || (horizontal_ == FitMode::Unconstrained && vertical_ == FitMode::Unconstrained)) return;
    const Vec2 want = LayoutGroup::PreferredSizeOf(*n);
    Vec2 size = n->size();
    if (horizontal_ != FitMode::Unconstrained) size.x = want.x;
    if (vertical_ != FitMode::Unconstrained) size.y = want.y;
    if (size != n->size()) n->SetSize(size);
}

}  // namespace engine
