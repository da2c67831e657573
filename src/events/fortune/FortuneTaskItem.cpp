/*
 * Ties the shared event card to the grid shooter by giving it the shot count, the activity and the
 * board to open.
 */
#include "events/fortune/FortuneTaskItem.h"

#include "core/Activity.h"
#include "core/data/FortuneData.h"
#include "engine/WorldFind.h"
#include "events/fortune/FortuneEvent.h"
#include "ui/CanvasMgr.h"

namespace game {

FortuneTaskItem* FortuneTaskItem::Find() { return engine::FindInWorld<FortuneTaskItem>(); }

void FortuneTaskItem::Awake() {
    // The base card sets itself up first, then the flights are aimed at it.
    EventCountCard::Awake();
    AimOrderFlights();
}

const EventCountRow& FortuneTaskItem::Row() const {
    static const EventCountRow row{.owner = "FortuneTaskItem",
                                   .activity = Id(Activity::Fortune),
                                   .count = [] { return FortuneEvent::Data().Count; },
                                   .open = [](CanvasMgr& mgr) { mgr.ShowFortunePanel(); }};
    // The row is static, but its count callback reads the live record at each call.
    return row;
}

}  // namespace game
