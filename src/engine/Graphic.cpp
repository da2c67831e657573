/*
 * Holds the material a graphic draws with, shared until materialInstance swaps in a private clone,
 * and answers hit tests and canvas lookups through the node.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/Material.h"
#include "engine/Node.h"

namespace engine {

// A copy made by Instantiate shares the material until it asks for its own instance.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other), color_(other.color_), raycastTarget_(other.raycastTarget_), material_(other.material_) {}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    // Without this, materialInstance would return the newly set shared material itself, and edits
    // would reach its other users.
    ownsMaterial_ = false;
}

const std::shared_ptr<Material>& Graphic::materialInstance() {
    if (!ownsMaterial_) {
        material_ = material_ ? material_->Clone() : std::make_shared<Material>("Default (Instance)");
        ownsMaterial_ = true;
    }
    return material_;
}

// Without a node nothing is hit.
bool Graphic::HitTest(Vec2 screenPos) const { return node() && Canvas::RectContainsScreenPoint(*node(), screenPos); }

Canvas* Graphic::canvas() const { return node() ? node()->GetComponentInParent<Canvas>() : nullptr; }

}  // namespace engine
