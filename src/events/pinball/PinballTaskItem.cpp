/*
 * Supplies the shared event count card with the pinball event's id, the balls in the record and
 * the action that opens the table. The row is built once, but the count is read from the record at
 * each call.
 */
#include "events/pinball/PinballTaskItem.h"

#include "core/Activity.h"
#include "core/data/PinballData.h"
#include "engine/WorldFind.h"
#include "events/pinball/PinballEvent.h"
#include "ui/CanvasMgr.h"

namespace game {

PinballTaskItem* PinballTaskItem::Find() { return engine::FindInWorld<PinballTaskItem>(); }

const EventCountRow& PinballTaskItem::Row() const {
    static const EventCountRow row{.owner = "PinballTaskItem",
                                   .activity = Id(Activity::Pinball),
                                   .count = [] { return PinballEvent::Data().Count; },
                                   .open = [](CanvasMgr& mgr) { mgr.ShowPinballPanel(); }};
    return row;
}

}  // namespace game
