#pragma once

#include "engine/Math.h"

namespace app {

// Where the portrait game area sits in a window of any size: as large as fits with the
// game's aspect, centred, with bars on the other sides. Window pixels run from the top
// left; the engine's screen pixels from the bottom left of the game area.
class WindowLetterbox {
public:
    explicit WindowLetterbox(engine::Vec2 aspect = {1080, 1920});

    // Ignores a size without area (a minimised window).
    void Resize(int windowWidth, int windowHeight);

    // The game area in window pixels: x, y of its top-left corner, and size.
    const engine::Rect& area() const { return area_; }
    engine::Vec2 gameSize() const { return {area_.width, area_.height}; }
    engine::Vec2 ToScreen(engine::Vec2 windowPixel) const;
    engine::Vec2 ToWindow(engine::Vec2 screen) const;

private:
    engine::Vec2 aspect_;
    engine::Rect area_{0, 0, 1, 1};
};

}  // namespace app
