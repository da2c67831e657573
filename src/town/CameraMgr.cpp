/*
 * Places, zooms, moves and shakes the town camera while keeping its centre inside limits. The
 * limits depend on zoom and screen shape, so size changes are followed by AdaptCameraRange, which
 * refreshes them and clamps the position. Flights run as tweens, while following and shaking are
 * applied in Update. DragCamera receives the same limits.
 */
#include "town/CameraMgr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Camera.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Tweens.h"
#include "town/DragCamera.h"
#include "town/TownHooks.h"

namespace game {
namespace {

}  // namespace

void CameraMgr::Awake() { Singleton<CameraMgr>::Awake(); }

engine::Node* CameraMgr::CameraNode() const { return MainCamera ? MainCamera->node() : nullptr; }

void CameraMgr::Init() {
    engine::Node* cam = CameraNode();
    if (!cam) return;
    const bool firstGame = RecordOf(Player().OperateData).firstGame;
    cam->SetLocalPosition(firstGame ? engine::Vec3{-23.16f, -22.03f, kCameraZ} : engine::Vec3{-12, -14, kCameraZ});
    MainCamera->SetOrthographicSize(15);
    if (UiCamera) UiCamera->SetLocalPosition({0, 0, 0});
    // Comes after the size is set, because the limits are worked out from it.
    AdaptCameraRange();
    SetPhysics2DRaycasterOnEnabled(true);
}

// Shrinks the world rectangle by half the view, giving limits for the camera's centre. At size 15
// and 16:9, w is 26.66, so x runs from -107.54 to 197.54 and y from -95 to 75.8.
CameraMgr::Limits CameraMgr::WorldLimits() const {
    const float s = MainCamera ? MainCamera->orthographicSize() : 0;
    const float aspect = MainCamera && MainCamera->pixelHeight() > 0
                             ? static_cast<float>(MainCamera->pixelWidth()) / static_cast<float>(MainCamera->pixelHeight())
                             : 0;
    const float w = std::floor(s * 100 * aspect) / 100;
    return {(kRight - 100 * w) / 100, (kLeft - 100 * w) / -100, (kTop - 100 * s) / 100, (kBottom - 100 * s) / -100};
}

void CameraMgr::SetCameraRange() {
    const Limits l = WorldLimits();
    X_Max = l.xMax;
    X_Min = l.xMin;
    Y_Max = l.yMax;
    Y_Min = l.yMin;
    if (DragMgr) DragMgr->SetRange(Y_Max, Y_Min, X_Max, X_Min);
}

// With IsUpdateCameraSize off, the stored limits stay as OutsideSetCamera left them. If a maximum
// falls below its minimum, the minimum wins.
void CameraMgr::AdaptCameraRange() {
    if (IsUpdateCameraSize) SetCameraRange();
    engine::Node* cam = CameraNode();
    if (!cam) return;
    const engine::Vec3 p = cam->localPosition();
    cam->SetLocalPosition({std::max(std::min(p.x, X_Max), X_Min), std::max(std::min(p.y, Y_Max), Y_Min), kCameraZ});
}

// Takes top, bottom, right and left, and can only narrow the world limits. The flag is cleared
// before AdaptCameraRange, which would otherwise overwrite the new values.
void CameraMgr::OutsideSetCamera(float it, float ib, float ir, float il) {
    const Limits world = WorldLimits();
    IsUpdateCameraSize = false;
    Y_Max = std::min(it, world.yMax);
    Y_Min = std::max(world.yMin, ib);
    X_Max = std::min(world.xMax, ir);
    X_Min = std::max(world.xMin, il);
    AdaptCameraRange();
    if (DragMgr) DragMgr->SetRange(Y_Max, Y_Min, X_Max, X_Min);
}

engine::Vec3 CameraMgr::GetAdaptPosition(float ix, float iy) const {
    return {std::max(X_Min, std::min(X_Max, ix)), std::max(Y_Min, std::min(Y_Max, iy)), 0};
}

void CameraMgr::ChangeCameraSize(float value) {
    if (IsChangeSize && MainCamera) {
        // The value is a factor: 15 times 1.5 gives 22.5, while 25 times 1.5 is cut to the maximum
        // of 30.
        const float size = std::min(std::max(minSize, MainCamera->orthographicSize() * value), maxSize);
        if (std::isfinite(size) && size > 0) MainCamera->SetOrthographicSize(size);
    }
    TownHooks& hooks = TownHooks::Get();
    if (hooks.isSeekPanelOpen && hooks.isSeekPanelOpen() && hooks.seekSetCameraRange) hooks.seekSetCameraRange();
    AdaptCameraRange();
}

// Stops running tweens first, as they would otherwise go on moving the camera away from this
// position.
void CameraMgr::SetMainCameraPosition(engine::Vec3 p, float value) {
    DOKillMainCameraAnimation();
    engine::Node* cam = CameraNode();
    if (!cam) return;
    cam->SetLocalPosition({p.x, p.y, kCameraZ});
    MainCamera->SetOrthographicSize(value);
    AdaptCameraRange();
}

void CameraMgr::DOKillMainCameraAnimation() {
    engine::Tweens::Kill(ConfigMgr::CameraAnimationId);
    if (engine::Node* cam = CameraNode()) engine::Tweens::Kill(cam);
    if (MainCamera) engine::Tweens::Kill(MainCamera.get());
}

void CameraMgr::MainCameraMoveAnimation(engine::Vec3 p, float value, float interval, std::function<void()> call,
                                        float stime) {
    DOKillMainCameraAnimation();
    engine::Node* cam = CameraNode();
    if (!cam) return;
    const engine::Vec3 target{p.x, p.y, kCameraZ};
    // Zero, negative and NaN times all lead here. A distance of 20 at speed 40 takes 0.5 seconds;
    // the zoom keeps its own fixed time.
    if (!(stime > 0)) stime = std::max(0.1f, engine::Vec3::Distance(cam->localPosition(), target) / Distance);
    auto self = handle<CameraMgr>();
    engine::Tweens::Sequence()
        .AppendInterval(interval)
        .Append(engine::Tweens::LocalMove(cam, target, stime).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::OrthoSize(MainCamera.get(), value, kZoomTime).SetEase(engine::Ease::Linear))
        .AppendCallback([self, call = std::move(call), target, value] {
            if (call) call();
            // The flight itself is not clamped, so this last call brings the camera back inside
            // the limits.
            if (self) self->SetMainCameraPosition(target, value);
        })
        .SetId(ConfigMgr::CameraAnimationId);
}

// The strength falls from 1 by 0.003 per Update, so a shake lasts about 334 frames. A new call
// replaces a callback still waiting, without running it.
void CameraMgr::StartVibrate(std::function<void(bool)> call) {
    VibrateCall = std::move(call);
    VibrateAmount = 1;
    IsVibrate = true;
    if (engine::Node* cam = CameraNode()) CameraVibratePosition = cam->localPosition();
}

void CameraMgr::EndVibrate() {
    IsVibrate = false;
    if (engine::Node* cam = CameraNode()) cam->SetLocalPosition({CameraVibratePosition.x, CameraVibratePosition.y, kCameraZ});
    // The member is emptied before the call, so a callback that starts another shake does not lose
    // its new callback.
    if (auto call = std::exchange(VibrateCall, nullptr)) call(true);
}

// Null stops the following.
void CameraMgr::SetTarget(engine::Node* node) { TargetTransform = node ? node->handle() : engine::NodeHandle(); }

float CameraMgr::BackMainCameraOrthoSize() const { return MainCamera ? MainCamera->orthographicSize() : 0; }

void CameraMgr::Update() {
    engine::Node* cam = CameraNode();
    if (!cam) return;
    if (TargetTransform) {
        const engine::Vec3 t = TargetTransform->localPosition();
        const engine::Vec3 p = GetAdaptPosition(t.x, t.y);
        cam->SetLocalPosition({p.x, p.y, kCameraZ});
    }
    // Runs after the following step and works from the saved position, so a shake overrides the
    // target until it ends.
    if (IsVibrate) {
        const engine::Vec3 r = engine::Random::InsideUnitSphere() * VibrateAmount;
        cam->SetLocalPosition({CameraVibratePosition.x + r.x, CameraVibratePosition.y + r.y, cam->localPosition().z});
        VibrateAmount = std::max(0.0f, VibrateAmount - kShakeStep);
        if (VibrateAmount <= 0) EndVibrate();
    }
}

}  // namespace game
