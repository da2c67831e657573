#pragma once

#include "hud/EventRow.h"

namespace game {

class Interface;

// The updaters of the three board events: the button stays up for a
// grace day after the end, the end pop-up comes after that day or at once when the exchange
// track is complete, and the updater drives the first board, the pack offer and the ranking.
class BoardEventUpdaters {
public:
    static constexpr int kGraceSeconds = 86400;

    explicit BoardEventUpdaters(Interface& hud) : hud_(hud) {}

    // The HUD's set-up: an event whose track was completed ends early, then one update.
    void SetUp(const EventRow& row, int time) const;
    void Update(const EventRow& row, int time) const;

private:
    bool TrackComplete(const EventRow& row) const;
    bool EarlyEnd(const EventRow& row, int time) const;
    void QueueEnd(const EventRow& row) const;

    Interface& hud_;
};

}  // namespace game
