/*
 * Describes the game's card to EventCountCard through Row, and on waking also aims the order
 * flights.
 */
#include "events/draw/DrawTaskItem.h"

#include "core/data/DrawData.h"
#include "engine/WorldFind.h"
#include "events/draw/DrawEvent.h"
#include "ui/CanvasMgr.h"

namespace game {

DrawTaskItem* DrawTaskItem::Find() { return engine::FindInWorld<DrawTaskItem>(); }

void DrawTaskItem::Awake() {
    EventCountCard::Awake();
    AimOrderFlights();
}

// The row is built once and shared; its count is a function, so each call reads the points held at
// that moment.
const EventCountRow& DrawTaskItem::Row() const {
    static const EventCountRow row{.owner = DrawEvent::kCard,
                                   .activity = DrawRules::kActivity,
                                   .count = [] { return DrawEvent::Data().Count; },
                                   .open = [](CanvasMgr& mgr) { mgr.ShowDrawPanel(); }};
    return row;
}

}  // namespace game
