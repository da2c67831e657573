#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

// An orthographic camera placed by its node (position and rotation; scale is ignored). It
// looks along its local +z, so a town camera at z = -30 sees the plane z = 0 at depth 30.
// Screen points are pixels from the bottom-left corner; viewport points run 0..1 over the
// view; the z of either is the depth in front of the camera.
class RenderTexture;

class Camera : public Behaviour {
public:
    // Points p with Dot(normal, p) + distance >= 0 lie on the inner side.
    struct Plane {
        Vec3 normal;
        float distance = 0;
    };
    using Planes = std::array<Plane, 6>;  // left, right, bottom, top, near, far

    static constexpr const char* kMainTag = "MainCamera";

    // The screen every camera renders to unless it has a size of its own; 1080 x 1920 at first.
    static void SetScreenSize(int width, int height);
    static int screenWidth();
    static int screenHeight();
    // The first enabled camera tagged MainCamera, else the first enabled camera; null when none.
    static Camera* main();
    // The enabled camera drawn last (the highest depth): what the player sees on top, so picks
    // of world bodies go through it. Null when none.
    static Camera* top();
    // Enabled cameras by depth, lowest first (drawn first); equal depths in enabling order.
    static std::vector<Camera*> allCameras();

    Camera() = default;
    Camera(const Camera& other) = default;
    ~Camera() override;

    float orthographicSize() const { return orthographicSize_; }  // half the visible height
    void SetOrthographicSize(float size);  // positive and finite, else refused with a log line
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane);

    // This camera's own target size; (0, 0) follows the screen.
    void SetPixelSize(int width, int height);
    // Draws into a texture of its own instead of the screen, at the texture's size; null: the screen.
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
    const std::shared_ptr<RenderTexture>& targetTexture() const { return target_; }
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;  // width / height
    Vec2 halfExtents() const;  // visible half width and half height in world units

    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;

    bool IsVisible(Vec3 world) const;
    // A world rectangle in the plane at height z; true when any part of it is in view.
    bool IsVisible(const Rect& rect, float z = 0) const;
    // An axis-aligned box given by centre and size; true when any part of it is in view.
    bool IsVisible(Vec3 center, Vec3 size) const;
    Planes ViewPlanes() const;
    // False only when the box lies wholly outside one of the planes.
    static bool BoxInPlanes(const Planes& planes, Vec3 center, Vec3 size);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Mat4 CameraToWorld() const;

    float orthographicSize_ = 5;
    float depth_ = 0;
    float near_ = 0.3f;
    float far_ = 1000;
    std::shared_ptr<RenderTexture> target_;
    int pixelWidth_ = 0;
    int pixelHeight_ = 0;
};

}  // namespace engine
