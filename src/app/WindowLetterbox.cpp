/*
 * Fits an area of fixed aspect into the window and converts points between window pixels and the
 * area's own; both conversions read the rect stored by the last Resize that had a size.
 */
#include "app/WindowLetterbox.h"

#include <cmath>

namespace app {

WindowLetterbox::WindowLetterbox(engine::Vec2 aspect) : aspect_(aspect.x > 0 && aspect.y > 0 ? aspect : engine::Vec2{9, 16}) {}

void WindowLetterbox::Resize(int windowWidth, int windowHeight) {
    if (windowWidth <= 0 || windowHeight <= 0) return;
    const float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
    // The tighter side decides: 1080 x 1920 in a 1000 x 960 window gives scale 0.5, a 540 x 960
    // area at x 230.
    const float scale = std::min(w / aspect_.x, h / aspect_.y);
    // Whole pixels, so the canvas and the drawing agree on the area's edges.
    const float gw = std::max(1.0f, std::round(aspect_.x * scale));
    const float gh = std::max(1.0f, std::round(aspect_.y * scale));
    area_ = {std::floor((w - gw) * 0.5f), std::floor((h - gh) * 0.5f), gw, gh};
}

engine::Vec2 WindowLetterbox::ToScreen(engine::Vec2 p) const {
    return {p.x - area_.x, area_.height - (p.y - area_.y)};
}

engine::Vec2 WindowLetterbox::ToWindow(engine::Vec2 s) const {
    return {area_.x + s.x, area_.y + area_.height - s.y};
}

}  // namespace app
