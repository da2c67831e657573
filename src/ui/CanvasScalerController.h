#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Canvas;
}

namespace game {

// Tall phones match the canvas more to the height, wide screens fully to it.
class CanvasScalerController : public engine::Behaviour {
public:
    engine::Handle<engine::Canvas> canvasScaler;

    void Start() override;
    void AdaptCanvasScalerMatch();
    // The match for a screen of that many pixels; 1 for a screen with no height.
    static float MatchFor(engine::Vec2 screenPixels);
};

}  // namespace game
