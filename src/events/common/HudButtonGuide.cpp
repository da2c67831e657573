/*
 * Aims a guide row at an event's HUD button and opens the guide panel with it, at once or after a
 * short delay. The row belongs to the manager's guide data and is changed in place.
 */
#include "events/common/HudButtonGuide.h"

#include "core/ExtendTools.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr float kDelay = 0.2f;
constexpr float kTalkBelowFinger = 500;

}  // namespace

void HudButtonGuide::Show(CanvasMgr& mgr, int activity, int step) {
    Interface* hud = Interface::getInstance();
    engine::Node* button = hud ? hud->eventButtons().Button(activity) : nullptr;
    if (!button || !mgr.PanelParent || step < 0 || mgr.GuideData.List.size() <= static_cast<size_t>(step)) return;
    GuideItemConfigs& row = mgr.GuideData.List[static_cast<size_t>(step)];
    row.PointAt(*button, *mgr.PanelParent);
    // Reads the finger's y, so it comes after PointAt; a finger at y 800 puts the box at y 300.
    row.TalkPosition = {0, row.FingerPosition.y - kTalkBelowFinger, 0};
    mgr.ShowGuidePanel(step, row);
}

void HudButtonGuide::ShowSoon(CanvasMgr& mgr, int activity, int step) {
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    ExtendTools::SetTimeOut(&mgr, [held, activity, step] {
        if (CanvasMgr* m = held.get()) Show(*m, activity, step);
    }, kDelay);
}

}  // namespace game
