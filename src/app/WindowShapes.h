#pragma once

#include <vector>

#include "engine/Image.h"
#include "engine/Math.h"

namespace app {

// Outlines the window draws, as triangle fans in a rect's unit square (0,0 bottom left,
// 1,1 top right): every triangle shares the first point. The same points serve as texture
// coordinates, so a filled sprite shows only its filled part.
class WindowShapes {
public:
    static std::vector<engine::Vec2> Quad();
    // The filled part of an image; empty when nothing shows.
    static std::vector<engine::Vec2> Fill(engine::Image::FillMethod method, int origin, float amount, bool clockwise);
    // A rect of `size` with corners of `radius`, both in the same units.
    static std::vector<engine::Vec2> RoundedRect(engine::Vec2 size, float radius);
};

}  // namespace app
