#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "hud/ActivityStage.h"
#include "ui/NodeLookup.h"

namespace game {

class CanvasMgr;
class Interface;

// What a tap on one event button does, as one row of the table in the source.
struct EventButtonRow {
    using Step = void (*)(Interface& hud, CanvasMgr& mgr);

    const char* handler = nullptr;  // the handler's name, OnClicked<Name>Btn
    int activity = 0;               // the button is this activity's
    const char* path = nullptr;     // or this node of the HUD, for buttons the activity table lacks
    bool guideFirst = false;        // the tutorial step ends before anything else
    // The step: a plain opener, the Ing one of a stage switch, the one at the level of a gate.
    Step open = nullptr;
    // A stage switch on the HUD's stage of the event; None, and an empty step, open nothing.
    ActivityStage Interface::*stage = nullptr;
    Step notice = nullptr;
    Step end = nullptr;
    // A level gate on the event's schedule: below its minimum level this opens instead.
    Step below = nullptr;
};

// A panel manager opener with fixed arguments, as a row's step.
template <auto F, auto... Args>
void OpenPanel(Interface&, CanvasMgr& mgr) {
    (mgr.*F)(Args...);
}

// The handlers of the HUD's event buttons. The fixed buttons are in HudButtons.
class EventButtonHandlers {
public:
    // The table's rows, then those the events' modules added; a row stays where it is, as the
    // bound buttons point at it.
    static const std::deque<EventButtonRow>& Rows();
    // An event's button, added by its module at install, before the top bar binds its buttons;
    // a second row of one handler replaces the first.
    static void Add(const EventButtonRow& row);
    // Null for a name the table lacks.
    static const EventButtonRow* Find(std::string_view handler);
    static std::string ButtonPath(const EventButtonRow& row);
    // Every row's button, its click bound to the row.
    static const PartTable<Interface>& Parts();

    static void OnClicked(Interface& hud, const EventButtonRow& row);

private:
    static EventButtonRow::Step Choose(const Interface& hud, const EventButtonRow& row);
};

}  // namespace game
