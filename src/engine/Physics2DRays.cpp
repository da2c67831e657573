#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace engine {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

Vec2 World2D(const Node& node, Vec2 local) {
    const Vec3 p = node.TransformPoint({local.x, local.y, 0});
    return {p.x, p.y};
}

// The collider's outline in world units, following its node's full transform.
std::vector<Vec2> Outline(const Collider2D& c) {
    const Node& node = *c.node();
    std::vector<Vec2> out;
    if (c.shape == ColliderShape2D::Polygon && c.points.size() >= 3) {
        for (const Vec2& p : c.points) out.push_back(World2D(node, c.offset + p));
        return out;
    }
    const Vec2 h = c.size / 2;
    for (const Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        out.push_back(World2D(node, c.offset + corner));
    return out;
}

bool Inside(const std::vector<Vec2>& polygon, Vec2 p) {
    int sign = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = Cross(b - a, p - a);
        if (cross == 0) continue;
        const int s = cross > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

// Distance along the unit direction to where the ray first enters the shape, if within reach.
std::optional<float> EntryPolygon(const std::vector<Vec2>& polygon, Vec2 origin, Vec2 dir, float reach) {
    if (Inside(polygon, origin)) return std::nullopt;
    std::optional<float> best;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], edge = polygon[(i + 1) % polygon.size()] - a;
        const float denom = Cross(dir, edge);
        if (denom == 0) continue;  // parallel: a ray along an edge touches, it does not enter
        const Vec2 to = a - origin;
        const float t = Cross(to, edge) / denom;
        const float s = Cross(to, dir) / denom;
        if (t < 0 || t > reach || s < 0 || s > 1) continue;
        if (!best || t < *best) best = t;
    }
    return best;
}

std::optional<float> EntryCircle(const Collider2D& c, Vec2 origin, Vec2 dir, float reach) {
    const Node& node = *c.node();
    const Vec3 scale = node.lossyScale();
    const float radius = c.radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    const Vec2 to = origin - World2D(node, c.offset);
    const float b = Dot(to, dir);
    const float cc = Dot(to, to) - radius * radius;
    if (cc <= 0) return std::nullopt;  // starts inside
    const float disc = b * b - cc;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0 || t > reach) return std::nullopt;
    return t;
}

std::vector<RayHit2D> Cast(Vec2 origin, Vec2 direction, float distance, bool firstOnly) {
    std::vector<RayHit2D> hits;
    const float length = direction.Length();
    if (!(length > 0) || !(distance >= 0)) return hits;
    const Vec2 dir = direction / length;
    for (const auto& root : World::Get().roots()) {
        if (!root || !root->activeInHierarchy()) continue;
        for (Collider2D* c : root->GetComponentsInChildren<Collider2D>()) {
            if (!c->enabled) continue;
            const auto t = c->shape == ColliderShape2D::Circle ? EntryCircle(*c, origin, dir, distance)
                                                               : EntryPolygon(Outline(*c), origin, dir, distance);
            if (t) hits.push_back({c, origin + dir * *t, *t});
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit2D& a, const RayHit2D& b) { return a.distance < b.distance; });
    if (firstOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

}  // namespace

RayHit2D RayCast2D(Vec2 origin, Vec2 direction, float distance) {
    auto hits = Cast(origin, direction, distance, true);
    return hits.empty() ? RayHit2D{} : hits.front();
}

std::vector<RayHit2D> RayCastAll2D(Vec2 origin, Vec2 direction, float distance) {
    return Cast(origin, direction, distance, false);
}

}  // namespace engine
