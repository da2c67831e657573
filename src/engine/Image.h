#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/Graphic.h"

namespace engine {

// A sprite drawn in a rect. The sprite is a resource name that the resource layer resolves;
// this keeps the name and how to draw it.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins per method: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 90
    // 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right; radial 180 0 bottom, 1 left,
    // 2 top, 3 right; radial 360 0 bottom, 1 right, 2 top, 3 left.
    using SizeProvider = std::function<std::optional<Vec2>(const std::string& sprite)>;

    // The resource layer installs this so SetNativeSize can read a sprite's pixel size.
    static void SetSizeProvider(SizeProvider provider);

    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string name) { sprite_ = std::move(name); }
    // Sizes the rect to the sprite's own size; keeps the size when it is unknown.
    void SetNativeSize();

    Type type() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

private:
    std::string sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

}  // namespace engine
