/*
 * Keeps a shared list of enabled cameras and converts points for an orthographic view. World and
 * screen conversions meet in viewport space, where 0 to 1 spans the view. The list holds raw
 * pointers, so OnDisable, OnDestroy and the destructor all take the camera out. Single points are
 * tested in viewport space, boxes against the six planes from ViewPlanes.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/RenderTexture.h"

namespace engine {

namespace {

int gScreenWidth = 1080;
int gScreenHeight = 1920;

// Enabled cameras in the order they were enabled.
std::vector<Camera*>& Enabled() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Does nothing for a camera that is not listed, so the disable, destroy and destructor paths may
// all call it.
void Unregister(const Camera* camera) { std::erase(Enabled(), camera); }

bool ValidSize(int width, int height) { return width > 0 && height > 0; }

}  // namespace

void Camera::SetScreenSize(int width, int height) {
    if (!ValidSize(width, height)) {
        Log::Warning("camera: bad screen size ", width, "x", height, " ignored");
        return;
    }
    gScreenWidth = width;
    gScreenHeight = height;
}

int Camera::screenWidth() { return gScreenWidth; }
int Camera::screenHeight() { return gScreenHeight; }

// The first enabled camera tagged kMainTag, else the one enabled first, else null.
Camera* Camera::main() {
    const auto& cameras = Enabled();
    for (Camera* c : cameras)
        if (c->node() && c->node()->tag() == kMainTag) return c;
    return cameras.empty() ? nullptr : cameras.front();
}

std::vector<Camera*> Camera::allCameras() {
    // A copy, because main() depends on the enabling order of the list itself.
    auto cameras = Enabled();
    // A stable sort keeps cameras of equal depth in enabling order, so top() returns the one
    // enabled last among the highest.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth_ < b->depth_; });
    return cameras;
}

Camera* Camera::top() {
    const std::vector<Camera*> cameras = allCameras();
    return cameras.empty() ? nullptr : cameras.back();
}

Camera::~Camera() { Unregister(this); }

void Camera::OnEnable() {
    // A repeated OnEnable must not list the camera twice.
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void Camera::OnDisable() { Unregister(this); }

void Camera::OnDestroy() { Unregister(this); }

void Camera::SetOrthographicSize(float size) {
    // Zero has to be refused because WorldToViewportPoint divides by the half extents.
    if (!(std::isfinite(size) && size > 0)) {
        Log::Warning("camera: bad orthographic size ", size, " ignored");
        return;
    }
    orthographicSize_ = size;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    // Only the order matters, so a negative near plane is accepted.
    if (!(std::isfinite(nearPlane) && std::isfinite(farPlane) && nearPlane < farPlane)) {
        Log::Warning("camera: bad clip planes ", nearPlane, "..", farPlane, " ignored");
        return;
    }
    near_ = nearPlane;
    far_ = farPlane;
}

void Camera::SetPixelSize(int width, int height) {
    // 0x0 is let through and means no size of its own; a single zero, such as 0x5, is refused.
    if (!ValidSize(width, height) && (width != 0 || height != 0)) {
        Log::Warning("camera: bad pixel size ", width, "x", height, " ignored");
        return;
    }
    pixelWidth_ = width;
    pixelHeight_ = height;
}

void Camera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) { target_ = std::move(texture); }

// The target texture comes first, then the camera's own size, then the screen.
int Camera::pixelWidth() const { return target_ ? target_->width() : pixelWidth_ > 0 ? pixelWidth_ : gScreenWidth; }
int Camera::pixelHeight() const { return target_ ? target_->height() : pixelHeight_ > 0 ? pixelHeight_ : gScreenHeight; }

float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

// orthographicSize_ is half the view's height: size 5 on 1080x1920 has aspect 0.5625 and half
// extents 2.8125 by 5.
Vec2 Camera::halfExtents() const { return {orthographicSize_ * aspect(), orthographicSize_}; }

Mat4 Camera::CameraToWorld() const {
    if (!node()) return Mat4::Identity();
    // The scale is fixed at one, so scaling the node does not zoom the view.
    return Mat4::TRS(node()->position(), node()->eulerAngles(), Vec3::One());
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 half = halfExtents();
    // Maps 0..1 to -half..half, so 0.5 lands on the camera's axis; z stays a distance along the
    // camera's local z.
    const Vec3 local{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
    return CameraToWorld().MultiplyPoint(local);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec2 half = halfExtents();
    const Vec3 local = CameraToWorld().Inverse().MultiplyPoint(world);
    // Undoes ViewportToWorldPoint: with half.x 2.8125, a local x of 2.8125 gives 0.5 + 0.5 = 1,
    // the right edge.
    return {local.x / (2 * half.x) + 0.5f, local.y / (2 * half.y) + 0.5f, local.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    return {screen.x / static_cast<float>(pixelWidth()), screen.y / static_cast<float>(pixelHeight()), screen.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    return {viewport.x * static_cast<float>(pixelWidth()), viewport.y * static_cast<float>(pixelHeight()), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vec3 Camera::WorldToScreenPoint(Vec3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

bool Camera::IsVisible(Vec3 world) const {
    const Vec3 v = WorldToViewportPoint(world);
    // Points exactly on an edge or a clip plane count as visible.
    return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= near_ && v.z <= far_;
}

bool Camera::IsVisible(const Rect& rect, float z) const {
    const Vec2 c = rect.center();
    // The rectangle is tested as a box without depth.
    return IsVisible(Vec3{c.x, c.y, z}, Vec3{rect.width, rect.height, 0});
}

bool Camera::IsVisible(Vec3 center, Vec3 size) const { return BoxInPlanes(ViewPlanes(), center, size); }

// The normals point into the view, so a point is inside a plane when dot(normal, point) + distance
// is not negative. For an unrotated camera at the origin with half.x 5, the left plane has normal
// (1, 0, 0) and distance 5; a point at x = -6 gives -1 and is outside.
Camera::Planes Camera::ViewPlanes() const {
    const Mat4 toWorld = CameraToWorld();
    const Vec2 half = halfExtents();
    const auto plane = [&](Vec3 inward, Vec3 through) {
        const Vec3 n = toWorld.MultiplyVector(inward).Normalized();
        return Plane{n, -Vec3::Dot(n, toWorld.MultiplyPoint(through))};
    };
    return {plane({1, 0, 0}, {-half.x, 0, 0}), plane({-1, 0, 0}, {half.x, 0, 0}),
            plane({0, 1, 0}, {0, -half.y, 0}), plane({0, -1, 0}, {0, half.y, 0}),
            plane({0, 0, 1}, {0, 0, near_}),   plane({0, 0, -1}, {0, 0, far_})};
}

// A box that only touches a plane is kept. For the right plane at x = 5, with normal (-1, 0, 0)
// and distance 5, a box centred at x = 7 with width 4 has its nearest corner at 5, which gives 0.
// copysign() uses only the magnitude of `half`, so the sign of a size does not matter.
bool Camera::BoxInPlanes(const Planes& planes, Vec3 center, Vec3 size) {
    const Vec3 half = size * 0.5f;
    for (const Plane& p : planes) {
        // The corner furthest along the inward normal; if even it is outside, all are.
        const Vec3 corner{center.x + std::copysign(half.x, p.normal.x), center.y + std::copysign(half.y, p.normal.y),
                          center.z + std::copysign(half.z, p.normal.z)};
        if (Vec3::Dot(p.normal, corner) + p.distance < 0) return false;
    }
    return true;
}

}  // namespace engine
