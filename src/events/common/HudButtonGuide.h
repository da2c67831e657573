#pragma once

namespace game {

class CanvasMgr;

// The first-time guide that points at an event's button on the top bar: the finger on the
// button, lifted above the mask, and the speech box below the finger.
class HudButtonGuide {
public:
    static void Show(CanvasMgr& mgr, int activity, int step);
    // Show, 0.2 s later (the pop-up queue settles first).
    static void ShowSoon(CanvasMgr& mgr, int activity, int step);
};

}  // namespace game
