/*
 * Runs the steps gathered for each stage one after another, in the order they were added, so a
 * step can build on earlier ones; a stage without steps does nothing.
 */
#include "hud/EventStage.h"

namespace game {

void EventStage::RunInstall() const {
    for (const Step& step : install_) step();
}

void EventStage::RunHud(Interface& hud) const {
    for (const HudStep& step : hud_) step(hud);
}

void EventStage::RunCanvas(CanvasMgr& canvas) const {
    for (const CanvasStep& step : canvas_) step(canvas);
}

void EventStage::RunScene(CanvasMgr& canvas) const {
    for (const CanvasStep& step : scene_) step(canvas);
}

void EventStage::RunDaily(CanvasMgr& canvas, DailyReset::Steps& steps) const {
    for (const DailyStep& step : daily_) step(canvas, steps);
}

}  // namespace game
