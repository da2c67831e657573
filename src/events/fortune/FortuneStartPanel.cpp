/*
 * Supplies the shared start and end pop-up with the grid shooter's settings: text rows, the guide
 * step, and callbacks that read the event's record and open its board.
 */
#include "events/fortune/FortuneStartPanel.h"

#include "core/data/FortuneData.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneRules.h"
#include "ui/CanvasMgr.h"

namespace game {

const MiniGameStartRow& FortuneStartPanel::Row() const {
    // Built once and shared by all calls, yet not stale, because the callbacks fetch the record
    // anew at each call. The explicit `bool&` on isEnd matters: it hands out the record's own
    // flag, so writing through it changes the record, where a deduced return type would give a
    // copy.
    static const MiniGameStartRow row{
        .queue = FortuneEvent::kStartPanel,
        .guideStep = FortuneEvent::kStartGuideStep,
        .startTitle = 3054,
        .endTitle = 10437,
        .startDesc = 3055,
        .endOpenDesc = 3063,
        .endDoneDesc = 3062,
        .startDesc2 = 901,
        .startBtn = 233,
        .endBtn = 46,
        .startHideBtn = 52,
        .endHidesSecond = true,
        .endDesc1 = 299,
        .endDesc2 = 3064,
        .countPrefix = "x",
        .isEnd = []() -> bool& { return FortuneEvent::Data().IsEnd; },
        .isGuide = [] { return FortuneEvent::Data().IsGuide; },
        .complete = [] { return FortuneRules::AllLevelsDone(FortuneEvent::Configs().List, FortuneEvent::Data()); },
        .energy = [] { return FortuneRules::EndEnergy(FortuneEvent::Data().Count); },
        .open = [](CanvasMgr& mgr) { mgr.ShowFortunePanel(); },
    };
    return row;
}

}  // namespace game
