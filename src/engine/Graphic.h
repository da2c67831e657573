#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class Material;

// Something drawn in a canvas: a colour, a material and whether the pointer can hit it.
class Graphic : public Behaviour {
public:
    Graphic() = default;
    Graphic(const Graphic& other);

    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    // The material in use: a shared asset, this graphic's own copy, or null for the default.
    const std::shared_ptr<Material>& material() const { return material_; }
    void SetMaterial(std::shared_ptr<Material> m);
    // This graphic's own copy of its material, made on first call; changing it changes no
    // other graphic.
    const std::shared_ptr<Material>& materialInstance();

    // True when the screen point lies on the graphic; by default its rect.
    virtual bool HitTest(Vec2 screenPos) const;
    Canvas* canvas() const;

private:
    Color color_ = Color::White();
    bool raycastTarget_ = true;
    std::shared_ptr<Material> material_;
    bool ownsMaterial_ = false;
};

}  // namespace engine
