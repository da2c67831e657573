#include <algorithm>
#include <cmath>
#include <optional>

#include <box2d/box2d.h>

#include "engine/ConvexPieces.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/World.h"

namespace engine {
namespace {

b2Vec2 World2D(const Node& node, Vec2 local, float unitsPerMetre) {
    const Vec3 p = node.TransformPoint({local.x, local.y, 0});
    return {p.x / unitsPerMetre, p.y / unitsPerMetre};
}

// The collider's outline in world metres, following its node's full transform.
std::vector<b2Vec2> Outline(const Collider2D& c, float unitsPerMetre) {
    const Node& node = *c.node();
    std::vector<b2Vec2> out;
    if (c.shape == ColliderShape2D::Polygon && c.points.size() >= 3) {
        for (const Vec2& p : c.points) out.push_back(World2D(node, c.offset + p, unitsPerMetre));
        return out;
    }
    const Vec2 h = c.size / 2;
    for (const Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
        out.push_back(World2D(node, c.offset + corner, unitsPerMetre));
    return out;
}

// Where along the ray (0 to 1) Box2D's shape maths has it enter the collider, if it does; a ray
// that starts inside a shape does not enter it.
std::optional<float> Entry(const Collider2D& c, const b2RayCastInput& ray, float unitsPerMetre) {
    b2RayCastOutput out;
    const b2Transform placed(b2Vec2(0, 0), b2Rot(0));
    if (c.shape == ColliderShape2D::Circle) {
        const Vec3 scale = c.node()->lossyScale();
        b2CircleShape circle;
        circle.m_p = World2D(*c.node(), c.offset, unitsPerMetre);
        circle.m_radius = c.radius * std::max(std::fabs(scale.x), std::fabs(scale.y)) / unitsPerMetre;
        if (!(circle.m_radius > 0)) return std::nullopt;
        // Box2D reports a ray from inside as entering at once; it enters nothing.
        if (b2DistanceSquared(ray.p1, circle.m_p) <= circle.m_radius * circle.m_radius) return std::nullopt;
        return circle.RayCast(&out, ray, placed, 0) ? std::optional<float>(out.fraction) : std::nullopt;
    }
    const std::vector<b2Vec2> outline = Outline(c, unitsPerMetre);
    std::vector<Vec2> points;
    for (const b2Vec2& p : outline) points.push_back({p.x, p.y});
    // A concave outline (or one of more points than Box2D takes) is cast piece by piece: its
    // hull would take rays that pass through a notch. From inside the outline nothing is entered.
    if (InsideOutline(points, {ray.p1.x, ray.p1.y})) return std::nullopt;
    std::optional<float> nearest;
    for (const std::vector<Vec2>& piece : ConvexPieces(points, b2_maxPolygonVertices)) {
        std::vector<b2Vec2> v;
        for (const Vec2& p : piece) v.emplace_back(p.x, p.y);
        b2PolygonShape polygon;
        polygon.Set(v.data(), static_cast<int32>(v.size()));
        if (polygon.RayCast(&out, ray, placed, 0) && (!nearest || out.fraction < *nearest)) nearest = out.fraction;
    }
    return nearest;
}

}  // namespace

bool Physics2D::RayHits(int layer, int casterLayer) const {
    return layer != Layers::kIgnoreRaycast && Collides(casterLayer, layer);
}

std::vector<RayHit2D> Physics2D::Cast(Vec2 origin, Vec2 direction, float distance, int layer, bool firstOnly) const {
    std::vector<RayHit2D> hits;
    const float length = direction.Length();
    if (!(length > 0) || !(distance > 0)) return hits;
    const Vec2 dir = direction / length;
    const Vec2 end = origin + dir * distance;
    b2RayCastInput ray;
    ray.p1 = b2Vec2(origin.x / scale_, origin.y / scale_);
    ray.p2 = b2Vec2(end.x / scale_, end.y / scale_);
    ray.maxFraction = 1;
    for (const auto& root : engine::World::Get().roots()) {
        if (!root || !root->activeInHierarchy()) continue;
        for (Collider2D* c : root->GetComponentsInChildren<Collider2D>()) {
            if (!c->enabled || !RayHits(c->node()->layer(), layer)) continue;
            if (const auto fraction = Entry(*c, ray, scale_)) {
                const float t = *fraction * distance;
                hits.push_back({c, origin + dir * t, t});
            }
        }
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit2D& a, const RayHit2D& b) { return a.distance < b.distance; });
    if (firstOnly && hits.size() > 1) hits.resize(1);
    return hits;
}

RayHit2D Physics2D::RayCast(Vec2 origin, Vec2 direction, float distance, int layer) const {
    auto hits = Cast(origin, direction, distance, layer, true);
    return hits.empty() ? RayHit2D{} : hits.front();
}

std::vector<RayHit2D> Physics2D::RayCastAll(Vec2 origin, Vec2 direction, float distance, int layer) const {
    return Cast(origin, direction, distance, layer, false);
}

}  // namespace engine
