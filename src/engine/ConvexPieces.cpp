/*
 * Cuts a simple polygon into convex pieces and answers a few questions about outlines.
 * ConvexPieces turns the outline counter-clockwise, has it cut into triangles, then joins
 * neighbours greedily across shared edges. The cutting and joining both rely on that winding, so
 * the reversal has to come first.
 */
#include "engine/ConvexPieces.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace engine {
namespace {

// Compared with cross products, which are twice an area, so this is an absolute tolerance in
// squared units.
constexpr float kFlat = 1e-6f;

float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Twice the signed area, positive when counter-clockwise: the unit square from (0,0) through (1,0)
// gives 2.
float Area2(const std::vector<Vec2>& v) {
    float a = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const Vec2 p = v[i];
        const Vec2 q = v[(i + 1) % v.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

// Expects a counter-clockwise triangle. Its border counts as inside, so a point that merely
// touches an ear blocks it.
bool Inside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping over a counter-clockwise outline; straight corners are dropped first.
std::vector<std::vector<Vec2>> Triangles(std::vector<Vec2> v) {
    std::vector<std::vector<Vec2>> out;
    size_t guard = v.size() * v.size() + 8;
    while (v.size() > 3 && guard-- > 0) {
        const size_t n = v.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            const Vec2 a = v[(i + n - 1) % n], b = v[i], c = v[(i + 1) % n];
            const float turn = Cross(a, b, c);
            // A straight corner encloses nothing, so its point goes without leaving a triangle.
            if (std::fabs(turn) <= kFlat) {
                v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            // The outline bends inwards here, so the corner cannot be an ear.
            if (turn < 0) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                empty = !Inside(v[j], a, b, c);
            }
            if (!empty) continue;
            out.push_back({a, b, c});
            v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // a crossing outline has no ear left; keep what was cut
    }
    if (v.size() == 3 && std::fabs(Cross(v[0], v[1], v[2])) > kFlat) out.push_back(v);
    return out;
}

// The two pieces joined along their shared edge, when they share one.
bool Join(const std::vector<Vec2>& a, const std::vector<Vec2>& b, std::vector<Vec2>& joined) {
    for (size_t i = 0; i < a.size(); ++i) {
        const Vec2 p = a[i], q = a[(i + 1) % a.size()];
        for (size_t j = 0; j < b.size(); ++j) {
            // Both pieces are counter-clockwise, so a shared edge runs in opposite directions.
            // Exact equality works because the corners are unchanged copies of the input points.
            if (!(b[j] == q && b[(j + 1) % b.size()] == p)) continue;
            joined.clear();
            // Walks a from q round to p, then adds b without the two shared points. Triangles ABC
            // and CBD share BC and give C, A, B, D.
            for (size_t k = 0; k < a.size(); ++k) joined.push_back(a[(i + 1 + k) % a.size()]);
            for (size_t k = 2; k < b.size(); ++k) joined.push_back(b[(j + k) % b.size()]);
            return true;
        }
    }
    return false;
}

}  // namespace

bool HasInside(const std::vector<Vec2>& v) { return v.size() >= 3 && std::fabs(Area2(v)) > kFlat; }

bool IsConvex(const std::vector<Vec2>& v) {
    if (v.size() < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        const float turn = Cross(v[i], v[(i + 1) % v.size()], v[(i + 2) % v.size()]);
        // A square with an extra point halfway along a side therefore fails, and ConvexPieces
        // sends it through Triangles, which can drop that point.
        if (std::fabs(turn) <= kFlat) return false;
        const int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon, int maxPoints) {
    const size_t most = static_cast<size_t>(std::max(3, maxPoints));
    if (!HasInside(polygon)) return {};
    std::vector<Vec2> ccw = polygon;
    if (Area2(ccw) < 0) std::reverse(ccw.begin(), ccw.end());
    if (ccw.size() <= most && IsConvex(ccw)) return {ccw};
    // Triangles first, then neighbours merged while the union stays convex and small enough.
    std::vector<std::vector<Vec2>> pieces = Triangles(ccw);
    std::vector<Vec2> joined;
    // Each merge removes a piece and restarts the scan, since the indexes have shifted and the
    // larger piece may now fit an earlier one.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < pieces.size() && !merged; ++i)
            for (size_t j = i + 1; j < pieces.size() && !merged; ++j) {
                if (!Join(pieces[i], pieces[j], joined) || joined.size() > most || !IsConvex(joined)) continue;
                pieces[i] = joined;
                pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
            }
    }
    return pieces;
}

// Crossing count: exact for a simple outline.
bool InsideOutline(const std::vector<Vec2>& v, Vec2 p) {
    bool inside = false;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        // One end must be strictly above p and the other not, so a corner at p's height is not
        // counted twice and a level edge never reaches the division below.
        if ((v[i].y > p.y) == (v[j].y > p.y)) continue;
        // Where the edge meets p's height: from (2,0) to (4,4) at height 1, x is 2.5.
        const float x = v[j].x + (p.y - v[j].y) * (v[i].x - v[j].x) / (v[i].y - v[j].y);
        if (p.x < x) inside = !inside;
    }
    return inside;
}

}  // namespace engine
