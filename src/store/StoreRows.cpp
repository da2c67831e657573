#include "store/StoreRows.h"

#include "core/Activity.h"
#include "hud/EventRules.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {

void StoreRows::Add() {
    // Each keeps its slot in the top bar's fixed set-up order. The double store has no button:
    // it opens once inside its window; the bank runs on its own driver.
    EventRules::Add({.activity = Id(Activity::DoubleStore), .name = "DoubleStore", .setUp = 140,
                     .schedule = WindowOf<&EventSchedules::DoubleStoreData>, .record = FlagsOf<&PlayerData::DoubleStoreData>,
                     .start = StartKind::Store, .code = false, .startPopUp = {"StoreDoublePanel", "StoreDoublePanel"},
                     .end = EndKind::None});
    EventRules::Add({.activity = Id(Activity::PiggyDiamond), .name = "PiggyDiamond", .setUp = 210,
                     .schedule = WindowOf<&EventSchedules::PiggyDiamondData>, .record = FlagsOf<&PlayerData::PiggyDiamondData>,
                     .single = Single::PiggyDiamond, .leftColumn = true});
    EventOpeners::AddJump(Id(Activity::PiggyDiamond), [](CanvasMgr& m) { m.ShowPiggyBankDiamondPanel(); });
}

}  // namespace game
