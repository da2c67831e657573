/*
 * Sets how far the canvas matches width or height from the screen's proportions at start, on an
 * assigned canvas or else its own node's.
 */
#include "ui/CanvasScalerController.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Node.h"

namespace game {

void CanvasScalerController::Start() {
    if (!canvasScaler)
        if (auto* canvas = node()->GetComponent<engine::Canvas>()) canvasScaler = canvas->handle<engine::Canvas>();
    AdaptCanvasScalerMatch();
}

void CanvasScalerController::AdaptCanvasScalerMatch() {
    engine::Canvas* canvas = canvasScaler.get();
    if (!canvas) {
        engine::Log::Warning("CanvasScalerController: no canvas on '", node()->Path(), "'");
        return;
    }
    canvas->SetMatchWidthOrHeight(MatchFor(engine::Canvas::screenSize()));
}

float CanvasScalerController::MatchFor(engine::Vec2 screenPixels) {
    if (screenPixels.y <= 0) return 1;
    const float r = screenPixels.x / screenPixels.y;
    // A 1080 x 2340 screen has r of about 0.46 and gets about 0.61; 2340 x 1080 has about 2.17 and
    // gets 1.
    return r >= 2 ? 1 : r + 0.15f;
}

}  // namespace game
