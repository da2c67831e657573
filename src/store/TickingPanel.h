#pragma once

#include "ui/BasePanel.h"

namespace game {

// A panel with the one-second countdown: UpdateCall at once and then every second while shown.
class TickingPanel : public BasePanel {
public:
    virtual void UpdateCall() = 0;

protected:
    void StartCountDown();
    void StopCountDown();
};

}  // namespace game
