#pragma once

#include <span>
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

// The handlers of the HUD's event buttons. The fixed buttons are in HudButtons.
class EventButtonHandlers {
public:
    static std::span<const EventButtonRow> Rows();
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
