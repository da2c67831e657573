#pragma once

#include <string>

#include "engine/Component.h"

namespace game {

class CanvasMgr;

// Keeps the pop-up queue going on the panel manager's node. A pop-up opens only on a free
// screen; what could not open when it was queued or when the entry before it left opens here,
// on the first frame the town is free and quiet (no press, tutorial step, input mask or
// screen wipe under way), so it never lands under a tap meant for something else.
class PopUpPump : public engine::Behaviour {
public:
    // No panel, board or story stands over the town.
    static bool ScreenFree(const CanvasMgr& mgr);

    void Update() override;
    // The queue's first entry `name` has just run; it is not run again from here until
    // something has stood over the town, so a call that showed nothing does not repeat.
    void Ran(const std::string& name) { ranFirst_ = name; }

private:
    bool Quiet(const CanvasMgr& mgr) const;

    std::string ranFirst_;
};

}  // namespace game
