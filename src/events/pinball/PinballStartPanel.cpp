/*
 * Hands the pinball event's texts, record and actions to the shared mini-game start panel as one
 * row. The row's callbacks look up the event's record and configs when they are called, and one of
 * them settles the levels still owed.
 */
#include "events/pinball/PinballStartPanel.h"

#include <vector>

#include "core/UtilTools.h"
#include "core/data/PinballData.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballRules.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// A quit under the last level's panel leaves levels the points reached unpaid.
void PayDueLevels() {
    PinballData& record = PinballEvent::Data();
    const std::vector<BaileyActivityItemConfigs>& rows = PinballEvent::Configs().List;
    // `DueLevels` returns its own list, so appending to `Get` inside the loop does not disturb it.
    // The last level is taken here too, unlike in `TakeDueLevels`.
    for (const int level : PinballRules::DueLevels(rows, record)) {
        record.Get.push_back(level);
        UtilTools::getInstance().GetRewardList(rows[static_cast<size_t>(level)].Items);
    }
}

}  // namespace

const MiniGameStartRow& PinballStartPanel::Row() const {
    // Built once and shared. `isEnd` returns a reference, so its caller can also set the flag in
    // the record.
    static const MiniGameStartRow row{
        .queue = PinballEvent::kStartPanel,
        .guideStep = PinballEvent::kStartGuideStep,
        .startTitle = 488,
        .endTitle = 488,
        .startDesc = 489,
        .endOpenDesc = 494,
        .endDoneDesc = 493,
        .startBtn = 232,
        .endBtn = 46,
        .endDesc1 = 299,
        .endDesc2 = 495,
        .isEnd = []() -> bool& { return PinballEvent::Data().IsEnd; },
        .isGuide = [] { return PinballEvent::Data().IsGuide; },
        .complete = [] { return PinballRules::Complete(PinballEvent::Configs().List, PinballEvent::Data()); },
        .energy = [] { return PinballEvent::Data().Count * kEnergyPerBall; },
        .open = [](CanvasMgr& mgr) { mgr.ShowPinballPanel(); },
        .payOwed = &PayDueLevels,
    };
    return row;
}

}  // namespace game
