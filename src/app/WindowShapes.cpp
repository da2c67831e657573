/*
 * Builds the outlines of filled and rounded shapes as triangle fans in the unit square, with (0,0)
 * at the bottom left and y upwards. The first point is the hub that the others turn around. Fill
 * picks a linear or radial builder after settling the empty and full cases, so the builders see
 * amounts strictly between 0 and 1.
 */
#include "app/WindowShapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

namespace app {
namespace {

using engine::Vec2;
using Method = engine::Image::FillMethod;

constexpr int kCornerSegments = 6;
constexpr float kEpsilon = 1e-6f;

// A radial fill turns around `centre`, from `start` degrees, over `span` degrees at full.
struct Radial {
    Vec2 centre;
    float start;
    float span;
};

// For a clockwise Radial90 with origin 0, the centre is (0,0) and the sweep runs from 90 degrees
// down to 0; counter-clockwise it starts at 0 and grows to 90.
Radial RadialFor(Method method, int origin, bool clockwise) {
    static constexpr std::array<Vec2, 4> kEdgeMiddles{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
    static constexpr std::array<Vec2, 4> kCorners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    static constexpr std::array<float, 4> kStart360{-90, 0, 90, 180};
    static constexpr std::array<float, 4> kStart180{180, 90, 0, -90};
    static constexpr std::array<float, 4> kStart90{90, 0, -90, 180};
    const auto o = static_cast<size_t>(std::clamp(origin, 0, 3));
    Radial r{{0.5f, 0.5f}, kStart360[o], 360};
    if (method == Method::Radial180) r = {kEdgeMiddles[o], kStart180[o], 180};
    if (method == Method::Radial90) r = {kCorners[o], kStart90[o], 90};
    // Counter-clockwise fills grow from the far end of the clockwise sweep.
    if (!clockwise) r.start -= r.span;
    return r;
}

// Where a ray from `c` at `degrees` leaves the unit square.
Vec2 Boundary(Vec2 c, float degrees) {
    const float a = degrees * engine::kDeg2Rad;
    const Vec2 d{std::cos(a), std::sin(a)};
    float t = std::numeric_limits<float>::max();
    // The thresholds skip axes the ray barely moves along. From (0,0) at 90 degrees, rounding can
    // leave d.x slightly negative, and dividing by it would give t = 0 and collapse the ray onto
    // the centre.
    if (d.x > kEpsilon) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -kEpsilon) t = std::min(t, -c.x / d.x);
    if (d.y > kEpsilon) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -kEpsilon) t = std::min(t, -c.y / d.y);
    return c + d * t;
}

std::vector<Vec2> RadialFan(const Radial& r, float amount, bool clockwise) {
    const float dir = clockwise ? -1.0f : 1.0f;
    const float first = r.start;
    const float sweep = r.span * amount;
    // The square's corners inside the sweep keep the outline exact between the two rays.
    std::vector<std::pair<float, Vec2>> ring{{0.0f, Boundary(r.centre, first)}, {sweep, Boundary(r.centre, first + dir * sweep)}};
    for (Vec2 corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) {
        const Vec2 d = corner - r.centre;
        // A corner that is the centre itself has no direction.
        if (d.Length() < kEpsilon) continue;
        const float angle = std::atan2(d.y, d.x) * engine::kRad2Deg;
        // fmod keeps the sign, so adding 360 and wrapping again brings the angle into 0 to 360:
        // -90 becomes 270.
        const float progress = std::fmod(std::fmod(dir * (angle - first), 360.0f) + 360.0f, 360.0f);
        // Corners lying on either ray are left out, as the ring already holds those points.
        if (progress > kEpsilon && progress < sweep - kEpsilon) ring.push_back({progress, corner});
    }
    std::sort(ring.begin(), ring.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Vec2> fan{r.centre};
    for (const auto& [progress, point] : ring) fan.push_back(point);
    return fan;
}

std::vector<Vec2> LinearFan(Method method, int origin, float a) {
    if (method == Method::Horizontal) {
        // With a = 0.25, origin 0 covers x from 0 to 0.25 and any other origin covers 0.75 to 1.
        const float x0 = origin == 0 ? 0 : 1 - a, x1 = origin == 0 ? a : 1;
        return {{x0, 0}, {x0, 1}, {x1, 1}, {x1, 0}};
    }
    const float y0 = origin == 0 ? 0 : 1 - a, y1 = origin == 0 ? a : 1;
    return {{0, y0}, {0, y1}, {1, y1}, {1, y0}};
}

}  // namespace

std::vector<Vec2> WindowShapes::Quad() { return {{0, 0}, {0, 1}, {1, 1}, {1, 0}}; }

std::vector<Vec2> WindowShapes::Fill(Method method, int origin, float amount, bool clockwise) {
    // Written as a negation so that NaN also gives an empty fan.
    if (!(amount > 0)) return {};
    if (amount >= 1) return Quad();
    if (method == Method::Horizontal || method == Method::Vertical) return LinearFan(method, origin, amount);
    return RadialFan(RadialFor(method, origin, clockwise), amount, clockwise);
}

std::vector<Vec2> WindowShapes::RoundedRect(Vec2 size, float radius) {
    if (!(size.x > 0 && size.y > 0 && radius > 0)) return Quad();
    // Each axis is scaled by its own side, so corners stay round on screen: radius 20 on 200 by
    // 100 gives rx 0.1 and ry 0.2.
    const float rx = std::min(radius / size.x, 0.5f), ry = std::min(radius / size.y, 0.5f);
    const std::array<Vec2, 4> centres{{{1 - rx, ry}, {1 - rx, 1 - ry}, {rx, 1 - ry}, {rx, ry}}};
    std::vector<Vec2> fan{{0.5f, 0.5f}};
    // Goes counter-clockwise from the bottom-right corner, each arc starting 90 degrees after the
    // last; the fan's edges between arcs form the straight sides.
    for (size_t k = 0; k < centres.size(); ++k) {
        for (int i = 0; i <= kCornerSegments; ++i) {
            const float a = (-90.0f + 90.0f * static_cast<float>(k) + 90.0f * static_cast<float>(i) / kCornerSegments) * engine::kDeg2Rad;
            fan.push_back({centres[k].x + rx * std::cos(a), centres[k].y + ry * std::sin(a)});
        }
    }
    // Repeating the first rim point closes the last triangle, as the hub lies inside the shape.
    fan.push_back(fan[1]);
    return fan;
}

}  // namespace app
