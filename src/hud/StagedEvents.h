#pragma once

#include "hud/ActivityStage.h"
#include "hud/EventRow.h"

namespace game {

class Interface;

// The events with a stage field on the HUD (their rows' `stageField`): their stage, button and
// countdown, and when their start, notice and end steps run.
class StagedEvents {
public:
    explicit StagedEvents(Interface& hud) : hud_(hud) {}

    // Seconds of the collection events' end stage, in which the extension is offered.
    static constexpr int kExtendSeconds = 172800;

    // The stage at `time` for a player of `level`, the town aside. `mayExtend`: the collection
    // event's player took part and bought no extension yet, so its end stage can show.
    static ActivityStage StageOf(StageRule rule, const EventWindow& info, int time, int level, bool mayExtend = false);
    // The countdown the collection button shows: to the start, to the end, or to the end of the
    // extension offer.
    static int CollectionCountdown(ActivityStage stage, const EventWindow& info, int time);
    void Update(const EventRow& row, int time) const;

private:
    void Notice(const EventRow& row, ActivityStage stage) const;
    void End(const EventRow& row, const EventFlags& data, bool gate) const;
    void Collection(const EventRow& row, int time) const;
    // Past the configuration's count of decorations the event ends at once; true when it has.
    bool CollectedEnd(const EventRow& row, const CollectionFlags& data, int time) const;

    Interface& hud_;
};

}  // namespace game
