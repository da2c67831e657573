#pragma once

#include <functional>

#include "core/Singleton.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Math.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace game {

class DragCamera;

// The town's orthographic camera: start placement, limits for the zoom and screen shape,
// flights to points of interest, following, shaking and pinch zoom steps.
class CameraMgr : public Singleton<CameraMgr> {
public:
    // The town's world rectangle, times 100 as the limit rule computes it.
    static constexpr float kTop = 9080, kBottom = 11000, kRight = 22420, kLeft = 13420;
    static constexpr float kCameraZ = -30;
    static constexpr float kZoomTime = 0.6f;
    static constexpr float kShakeStep = 0.003f;

    float minSize = 2;
    float maxSize = 30;
    engine::Handle<engine::Camera> MainCamera;
    engine::NodeHandle UiCamera;
    engine::Handle<DragCamera> DragMgr;
    float Distance = 40;
    float X_Max = 0, X_Min = 0, Y_Max = 0, Y_Min = 0;
    float VibrateAmount = 1;
    engine::Vec3 CameraVibratePosition{};
    std::function<void(bool)> VibrateCall;
    bool IsVibrate = false;
    bool IsUpdateCameraSize = true;
    engine::NodeHandle TargetTransform;
    bool IsChangeSize = true;
    // Which ray caster takes touches; the town's figures use the 2D one.
    bool Raycaster2DEnabled = true;
    void Awake() override;

    void Init();
    void AdaptCameraRange();
    void SetCameraRange();
    void OutsideSetCamera(float it, float ib, float ir, float il);
    engine::Vec3 GetAdaptPosition(float ix, float iy) const;
    void ChangeCameraSize(float value);
    void SetMainCameraPosition(engine::Vec3 p, float value);
    void DOKillMainCameraAnimation();
    void MainCameraMoveAnimation(engine::Vec3 p, float value, float interval, std::function<void()> call, float stime);
    void StartVibrate(std::function<void(bool)> call);
    void EndVibrate();
    void SetTarget(engine::Node* node);
    float BackMainCameraOrthoSize() const;
    void SetPhysics2DRaycasterOnEnabled(bool value) { Raycaster2DEnabled = value; }
    void SetIsUpdateCameraSize(bool status) { IsUpdateCameraSize = status; }
    void SetIsChangeSize(bool status) { IsChangeSize = status; }

    void Update() override;

private:
    struct Limits {
        float xMax, xMin, yMax, yMin;
    };
    Limits WorldLimits() const;
    engine::Node* CameraNode() const;
};

}  // namespace game
