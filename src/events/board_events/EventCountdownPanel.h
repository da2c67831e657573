#pragma once

#include <any>
#include <string>

#include "events/board_events/EventSmallPanels.h"

namespace game {

// A board event's panel with the one-second countdown in "bg/TimeText": started when it shows,
// stopped when it closes, and standing still while the game clock is paused. By default it
// counts down to the next daily reset.
class EventCountdownPanel : public EventSmallPanel {
public:
    using EventSmallPanel::EventSmallPanel;

    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void ClosePanel() { StopCountDown(); }

protected:
    // The text of one tick; empty leaves the text as it is.
    virtual std::string TimeText();
};

}  // namespace game
