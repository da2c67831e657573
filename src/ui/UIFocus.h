#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Node.h"
#include "engine/TweenRef.h"

namespace game {

// A full-screen darkening with a round hole over one control. The hole lives in the mask
// material's "_Center" and "_Diameter" (a radius, in canvas units).
class UIFocus : public engine::Behaviour {
public:
    static constexpr float kOpenDiameter = 1000;

    engine::NodeHandle UICanvas;
    std::shared_ptr<engine::Material> mMaskMat;
    float focusTime = 0.3f;
    engine::Vec3 corners[4]{};
    float mDiameter = 0;
    engine::Vec4 center{};

    // Puts the hole over `focusRect`, its radius half the rect's diagonal times `scale`,
    // closing in from the whole screen.
    void FocusUI(const engine::Node* focusRect, float scale);
    // Strictly inside: a press on the rim is swallowed.
    bool ClickInsideArea(engine::Vec2 pressPos) const;
    engine::Vec2 WorldToCanvasPos(engine::Vec3 world) const;
    void OnDestroy() override;

private:
    engine::TweenRef closing_;
};

}  // namespace game
