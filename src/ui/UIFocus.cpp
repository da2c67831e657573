/*
 * Places a round hole over a node and closes it in with a tween on the mask material. FocusUI
 * computes centre and radius in canvas units; ClickInsideArea then tests presses against those
 * same two values, not against the radius being animated.
 */
#include "ui/UIFocus.h"

#include "core/ExtendTools.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Tweens.h"

namespace game {

using engine::Vec2;
using engine::Vec3;

void UIFocus::FocusUI(const engine::Node* focusRect, float scale) {
    if (!focusRect) {
        engine::Log::Warning("UIFocus: nothing to focus");
        return;
    }
    focusRect->GetWorldCorners(corners);
    // Corners 0 and 2 are opposite: 300 by 400 canvas units give a diagonal of 500, half is 250,
    // and a scale of 1.2 makes the radius 300.
    mDiameter = Vec2::Distance(WorldToCanvasPos(corners[0]), WorldToCanvasPos(corners[2])) * 0.5f * scale;
    const Vec3 middle{corners[0].x + (corners[3].x - corners[0].x) * 0.5f,
                      corners[0].y + (corners[1].y - corners[0].y) * 0.5f, 0};
    const Vec2 c = WorldToCanvasPos(middle);
    center = {c.x, c.y, 0, 0};
    if (!mMaskMat) {
        engine::Log::Warning("UIFocus: no mask material; the hole is not drawn");
        return;
    }
    mMaskMat->SetVector("_Center", center);
    mMaskMat->SetFloat("_Diameter", kOpenDiameter);
    // A tween from an earlier focus would keep writing the same property towards its old radius.
    closing_.Kill();
    closing_ = engine::Tweens::MaterialFloat(mMaskMat.get(), "_Diameter", mDiameter, focusTime).SetTarget(this);
}

bool UIFocus::ClickInsideArea(Vec2 pressPos) const { return Vec2::Distance(pressPos, Vec2{center.x, center.y}) < mDiameter; }

Vec2 UIFocus::WorldToCanvasPos(Vec3 world) const {
    const engine::Node* canvas = UICanvas.get();
    const engine::Camera* camera = canvas ? canvas->GetComponent<engine::Camera>() : nullptr;
    return ExtendTools::GetPosOnUI(Vec3{world.x, world.y, 0}, canvas, camera);
}

void UIFocus::OnDestroy() {
    // The material is no tracked target: its tween must go before it does.
    closing_.Kill();
}

}  // namespace game
