#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// A simple polygon (either winding, no self-crossings) cut into convex pieces of at most
// `maxPoints` points each, counter-clockwise, whose union is the polygon. A convex polygon that
// fits comes back whole; one with no inside (fewer than three points, or no area) gives none.
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& polygon, int maxPoints);

// Whether the outline encloses any area: three points or more, not all on one line.
bool HasInside(const std::vector<Vec2>& polygon);

// Whether a point lies inside a simple outline, concave or not, whatever its winding.
bool InsideOutline(const std::vector<Vec2>& polygon, Vec2 point);

// Whether the points turn one way all round, with no straight or folded corners.
bool IsConvex(const std::vector<Vec2>& polygon);

}  // namespace engine
