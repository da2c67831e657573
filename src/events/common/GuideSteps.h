#pragma once

#include <span>

#include "ui/CanvasMgr.h"
#include "ui/GuideClickTable.h"
#include "ui/GuideHooks.h"

namespace game {

class BasePanel;

// A tutorial step whose overlay button runs one operation of an event's panel: the step number,
// the operation's name as the table keys it, and the panel's method.
template <class Panel>
struct GuideStep {
    int step = 0;
    const char* operation = nullptr;
    void (Panel::*run)() = nullptr;
};

// At install: the overlay's table learns the event's steps.
template <class Panel>
void AddGuideSteps(const char* panel, std::span<const GuideStep<Panel>> steps) {
    for (const GuideStep<Panel>& s : steps) GuideClickTable::AddPanelStep(s.step, panel, s.operation);
}

// When the scene connects the panel manager: the operations reach the panel while it is cached.
template <class Panel>
void ConnectGuideSteps(CanvasMgr& canvas, const char* panel, std::span<const GuideStep<Panel>> steps) {
    GuideHooks& guide = canvas.guideHooks();
    for (const GuideStep<Panel>& s : steps)
        guide.SetPanelOperation(panel, s.operation, [run = s.run](BasePanel& target) {
            if (auto* own = dynamic_cast<Panel*>(&target)) (own->*run)();
        });
}

}  // namespace game
