/*
 * Feeds the shared event card with the dart count, the energy progress and the action that opens
 * the wall.
 */
#include "events/balloon/BalloonTaskItem.h"

#include "core/Activity.h"
#include "core/data/BalloonData.h"
#include "engine/WorldFind.h"
#include "events/balloon/BalloonEvent.h"
#include "ui/CanvasMgr.h"

namespace game {

BalloonTaskItem* BalloonTaskItem::Find() { return engine::FindInWorld<BalloonTaskItem>(); }

const EventCountRow& BalloonTaskItem::Row() const {
    // Progress can pass the goal: AddSpent takes off 50 at most once a call, so Count may stand at
    // 120 against 50.
    static const EventCountRow row{.owner = "BalloonTaskItem",
                                   .activity = Id(Activity::Balloon),
                                   .count = [] { return BalloonEvent::Data().DartsCount; },
                                   .open = [](CanvasMgr& mgr) { mgr.ShowBalloonPanel(); },
                                   .badge = "Tip",
                                   .progress = [] { return BalloonEvent::Data().Count; },
                                   .goal = BalloonRules::kDartEnergy};
    return row;
}

}  // namespace game
