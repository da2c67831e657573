/*
 * Supplies the shared start panel with the darts game's texts, tutorial step and actions through
 * Row().
 */
#include "events/balloon/BalloonStartPanel.h"

#include "core/data/BalloonData.h"
#include "events/balloon/BalloonConfigs.h"
#include "events/balloon/BalloonEvent.h"
#include "ui/CanvasMgr.h"

namespace game {

const MiniGameStartRow& BalloonStartPanel::Row() const {
    // Built once, but the lambdas fetch the record on each call, so levels cleared later still
    // count toward completion.
    static const MiniGameStartRow row{
        .queue = BalloonEvent::kStartPanel,
        .guideStep = BalloonEvent::kStartGuideStep,
        .startTitle = 777,
        .endTitle = 777,
        .startDesc = 31252,
        .endOpenDesc = 299,
        .endDoneDesc = 299,
        .startBtn = 11,
        .endBtn = 11,
        .isGuide = [] { return BalloonEvent::Data().IsGuide; },
        .complete = [] { return BalloonRules::AllLevelsDone(BalloonEvent::Configs(), BalloonEvent::Data()); },
        .open = [](CanvasMgr& mgr) { mgr.ShowBalloonPanel(); },
    };
    return row;
}

}  // namespace game
