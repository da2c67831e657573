#include "store/StoreRows.h"

#include <algorithm>
#include <optional>

#include "board/BoardEventHooks.h"
#include "core/Activity.h"
#include "core/PiggyBankConfigs.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "hud/EventButtonHandlers.h"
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
    EventButtonHandlers::Add({.handler = "OnClickedPiggyDiamondBtn", .path = "Left/PiggyDiamondBtn",
                              .open = OpenPanel<&CanvasMgr::ShowPiggyBankDiamondPanel>});
    // A handed-in order puts four diamonds in the bank, up to its step's most; two to five fly to
    // its widget on the board.
    BoardEventHooks::AddWidgetFeed(Id(Activity::PiggyDiamond), {.pay = []() -> std::optional<int> {
        PiggyDiamondData& piggy = RecordOf(Player().PiggyDiamondData);
        const PiggyBankItemConfigs* bank = PiggyBankConfigs::Shipped().Row(piggy.Level);
        if (!bank) {
            engine::Log::Warning("StoreRows: piggy level ", piggy.Level, " is past the ladder; the order adds nothing");
            return std::nullopt;
        }
        piggy.Count = std::min(bank->Max, piggy.Count + 4);
        return 2 + engine::Random::Range(0, 4);
    }, .sprite = "icon/diamond"});
}

}  // namespace game
