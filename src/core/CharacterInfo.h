#pragma once

#include "engine/Math.h"

namespace game {

// One glyph of a bitmap font: where it sits in the texture (0..1, y upwards) and where it is
// drawn relative to the pen (y upwards).
struct CharacterInfo {
    int index = 0;  // character code
    engine::Rect uv;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
    int glyphWidth = 0;
    int glyphHeight = 0;

    constexpr engine::Vec2 uvBottomLeft() const { return {uv.x, uv.y}; }
    constexpr engine::Vec2 uvBottomRight() const { return {uv.xMax(), uv.y}; }
    constexpr engine::Vec2 uvTopLeft() const { return {uv.x, uv.yMax()}; }
    constexpr engine::Vec2 uvTopRight() const { return {uv.xMax(), uv.yMax()}; }
};

}  // namespace game
