/*
 * Turns a level index into a position on the repeating path, and a path y into a clamped scroll
 * position.
 */
#include "events/common/TripleMapPath.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr std::array<engine::Vec2, TripleMapPath::kBlock> kPath = {{
    {73, -3026},   {134, -2898},  {-11, -2780},  {-125, -2701}, {-211, -2599}, {-192, -2481},
    {8, -2414},    {189, -2356},  {207, -2192},  {40, -2121},   {-145, -2053}, {-234, -1916},
    {-153, -1726}, {48, -1732},   {214, -1662},  {96, -1531},   {92, -1372},   {37, -1239},
    {-126, -1160}, {-228, -1046}, {-194, -911},  {8, -862},     {179, -787},   {209, -629},
    {23, -561},    {-146, -472},  {-249, -319},  {-154, -162},  {45, -173},    {214, -93},
}};

}  // namespace

engine::Vec3 TripleMapPath::BackItemPosition(int index) {
    // Negative indexes stand on the first point. Index 31 is point 1 of the second block: y =
    // -2898 - 1560 + 3120 = -1338.
    const int i = std::max(index, 0);
    const engine::Vec2 p = kPath[static_cast<size_t>(i % kBlock)];
    return {p.x, p.y + kFirstBlock + kBlockRise * static_cast<float>(i / kBlock), 0};
}

// The result stays within -8330 and 0: y -4586 gives -94, y 5000 stops at -8330.
float TripleMapPath::ContentY(float y) { return std::min(0.0f, std::max(kScrollBottom, -(y + kScrollShift))); }

}  // namespace game
