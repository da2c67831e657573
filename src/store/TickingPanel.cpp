/*
 * Hands the panel to Countdown, whose ticks call the subclass's UpdateCall until stopped.
 */
#include "store/TickingPanel.h"

#include "ui/Countdown.h"

namespace game {

void TickingPanel::StartCountDown() {
    Countdown::StartOn(*this, [this] { UpdateCall(); });
}

void TickingPanel::StopCountDown() { Countdown::StopOn(*this); }

}  // namespace game
