/*
 * Builds Bezier curves in two separate steps: a control point is placed beside the straight path,
 * then the curve is evaluated at a parameter t. Both control-point functions take their sideways
 * direction from Push, and the three list functions hand their own formula to Sample, which picks
 * the t values. Nothing is stored between calls.
 */
#include "core/Bezier.h"

#include "engine/Log.h"

namespace game {

using engine::Vec3;

Vec3 Bezier::Normalize(Vec3 v) {
    const float length = v.Length();
    // Push relies on the zero result when start equals end or the path is parallel to `across`.
    return length < 0.00001f ? Vec3{} : v / length;
}

// The unit vector across the path d within the plane of d and `across`.
Vec3 Bezier::Push(Vec3 startPos, Vec3 endPos, Vec3 across) {
    const Vec3 d = endPos - startPos;
    // For d = (0,2,0) and across = (1,0,0) the inner product is (0,0,2), the outer one (4,0,0),
    // and the result (1,0,0): the side `across` points to.
    return Normalize(Vec3::Cross(d, Vec3::Cross(across, d)));
}

Vec3 Bezier::CalcControlPos(Vec3 startPos, Vec3 endPos, float offset, float center) {
    if (center == 0) {
        engine::Log::Warning("Bezier: control point centre 0, using the midpoint");
        center = 2;
    }
    // The sum is scaled towards the origin, not along the path: ends (2,0,0) and (6,0,0) give
    // (4,0,0) for center 2 but (2,0,0) for center 4.
    return (startPos + endPos) / center + Push(startPos, endPos, Vec3{1, 0, 0}) * offset;
}

Vec3 Bezier::CalcControlPosUp(Vec3 startPos, Vec3 endPos, float offset, Vec3 otherDir) {
    return (startPos + endPos) / 2.0f + Push(startPos, endPos, otherDir) * offset;
}

Vec3 Bezier::Bezier2(Vec3 startPos, Vec3 controlPos, Vec3 endPos, float t) {
    const float u = 1 - t;
    return startPos * (u * u) + controlPos * (2 * t * u) + endPos * (t * t);
}

Vec3 Bezier::Bezier3(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, float t) {
    const float u = 1 - t;
    return startPos * (u * u * u) + controlPos1 * (3 * t * u * u) + controlPos2 * (3 * t * t * u) +
           endPos * (t * t * t);
}

Vec3 Bezier::BezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    const float u = 1 - t;
    const Vec3 a = p0 * u + p1 * t;
    const Vec3 b = p1 * u + p2 * t;
    // Expands to the same weights as Bezier2, so both trace one curve up to rounding.
    return a * u + b * t;
}

template <class F>
std::vector<Vec3> Bezier::Sample(int count, const F& point) {
    std::vector<Vec3> points;
    // Must come before the cast below, which would turn a negative count into a huge size.
    if (count <= 0) return points;
    points.reserve(static_cast<size_t>(count));
    // The casts prevent integer division; count 4 gives t = 0.25, 0.5, 0.75 and 1.
    for (int i = 1; i <= count; ++i) points.push_back(point(static_cast<float>(i) / static_cast<float>(count)));
    return points;
}

std::vector<Vec3> Bezier::Bezier2Path(Vec3 startPos, Vec3 controlPos, Vec3 endPos, int count) {
    return Sample(count, [&](float t) { return Bezier2(startPos, controlPos, endPos, t); });
}

std::vector<Vec3> Bezier::Bezier3Path(Vec3 startPos, Vec3 controlPos1, Vec3 controlPos2, Vec3 endPos, int count) {
    return Sample(count, [&](float t) { return Bezier3(startPos, controlPos1, controlPos2, endPos, t); });
}

std::vector<Vec3> Bezier::GetBeizerPointList(int segmentNum, Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint) {
    return Sample(segmentNum, [&](float t) { return BezierPoint(startPoint, controlPoint, endPoint, t); });
}

}  // namespace game
