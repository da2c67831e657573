#pragma once

#include <functional>
#include <vector>

#include "ui/DailyReset.h"

namespace game {

class CanvasMgr;
class Interface;

// The moments of start-up at which an event joins the game. An event's module adds a step to
// the stages it needs; the composition floor runs each stage over every module in the order the
// modules were installed. It stands on the HUD floor, the lowest one that names both the top bar
// and the panel manager, so the store's season events can be modules too.
class EventStage {
public:
    using Step = std::function<void()>;
    using HudStep = std::function<void(Interface&)>;
    using CanvasStep = std::function<void(CanvasMgr&)>;
    using DailyStep = std::function<void(CanvasMgr&, DailyReset::Steps&)>;

    // Once per process, before the first asset is read: component classes, routes, feeds.
    void AtInstall(Step step) { install_.push_back(std::move(step)); }
    // When the top bar is built: its event rows' hooks.
    void AtHud(HudStep step) { hud_.push_back(std::move(step)); }
    // When the panel manager gets its own hooks, before the game scene's other parts.
    void AtCanvas(CanvasStep step) { canvas_.push_back(std::move(step)); }
    // When the game scene has connected the panel manager and the tutorial.
    void AtScene(CanvasStep step) { scene_.push_back(std::move(step)); }
    // The daily reset's own steps, each time it runs.
    void AtDaily(DailyStep step) { daily_.push_back(std::move(step)); }

    void RunInstall() const;
    void RunHud(Interface& hud) const;
    void RunCanvas(CanvasMgr& canvas) const;
    void RunScene(CanvasMgr& canvas) const;
    void RunDaily(CanvasMgr& canvas, DailyReset::Steps& steps) const;

private:
    std::vector<Step> install_;
    std::vector<HudStep> hud_;
    std::vector<CanvasStep> canvas_;
    std::vector<CanvasStep> scene_;
    std::vector<DailyStep> daily_;
};

// An event's one entry point: it adds its steps to the stages.
using EventModule = void (*)(EventStage& stage);

}  // namespace game
