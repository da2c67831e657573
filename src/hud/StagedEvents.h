#pragma once

#include "hud/ActivityStage.h"
#include "hud/EventRow.h"

namespace game {

class Interface;

// The events with a stage field on the HUD (Sailboat, Bailey, Seabed, Sand, Blindbox, Monopoly):
// their stage, button and countdown, and when their start, notice and end steps run.
class StagedEvents {
public:
    explicit StagedEvents(Interface& hud) : hud_(hud) {}

    // The stage at `time` for a player of `level`, the town aside.
    static ActivityStage StageOf(StageRule rule, const EventWindow& info, int time, int level);
    void Update(const EventRow& row, int time) const;

private:
    void Notice(const EventRow& row, ActivityStage stage) const;
    void End(const EventRow& row, const EventFlags& data, bool gate) const;

    Interface& hud_;
};

}  // namespace game
