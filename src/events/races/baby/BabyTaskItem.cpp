/*
 * Tells the shared count card what the Baby card shows, which activity it belongs to and which
 * panel it opens.
 */
#include "events/races/baby/BabyTaskItem.h"

#include "core/data/BabyData.h"
#include "engine/WorldFind.h"
#include "events/races/baby/BabyEvent.h"
#include "ui/CanvasMgr.h"

namespace game {

BabyTaskItem* BabyTaskItem::Find() { return engine::FindInWorld<BabyTaskItem>(); }

const EventCountRow& BabyTaskItem::Row() const {
    // Built once and shared; the count is a function, so each call reads the record afresh.
    static const EventCountRow row{.owner = BabyEvent::kCard,
                                   .activity = BabyRules::kActivity,
                                   .count = [] { return BabyEvent::Data().Count; },
                                   .open = [](CanvasMgr& mgr) { mgr.ShowBabyPanel(); }};
    return row;
}

}  // namespace game
