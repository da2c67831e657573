#include "store/StoreRows.h"

#include "core/Activity.h"
#include "hud/EventRules.h"
#include "hud/EventUpdaters.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

constexpr int kPiggyBankTip = -4;  // the bank's dot among the top bar's widget steps

}  // namespace

void StoreRows::Add() {
    // Each keeps its slot in the top bar's fixed set-up order. The double store has no button:
    // it opens once inside its window; the bank runs on its own driver.
    EventRules::Add({.activity = Id(Activity::DoubleStore), .name = "DoubleStore", .setUp = 140,
                     .schedule = WindowOf<&EventSchedules::DoubleStoreData>, .record = FlagsOf<&PlayerData::DoubleStoreData>,
                     .start = StartKind::Store, .code = false, .startPopUp = {"StoreDoublePanel", "StoreDoublePanel"},
                     .end = EndKind::None});
    EventRules::Add({.activity = Id(Activity::PiggyDiamond), .name = "PiggyDiamond", .setUp = 210,
                     .schedule = WindowOf<&EventSchedules::PiggyDiamondData>, .record = FlagsOf<&PlayerData::PiggyDiamondData>,
                     .leftColumn = true,
                     .ownUpdate = [](Interface& hud, const EventRow&, int time) { hud.UpdatePiggyDiamondTime(time); }});
    // The bank's dot sets up at its place among the top bar's widgets.
    EventUpdaters::AddWidget(290, kPiggyBankTip, [](Interface& hud, int) { hud.SetPiggyDiamondTip(); });
    EventOpeners::AddJump(Id(Activity::PiggyDiamond), [](CanvasMgr& m) { m.ShowPiggyBankDiamondPanel(); });
}

}  // namespace game
