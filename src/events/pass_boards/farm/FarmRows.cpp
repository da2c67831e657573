/*
 * Registers the Farm's board and end panel, then adds one entry to the pass family with the
 * event's record, item rows, prices and panel settings. The entry holds functions for the player's
 * record and the config rows, so both are looked up when a panel asks and not at registration.
 */
#include "events/pass_boards/farm/FarmRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/engine/PassRunnerBoard.h"
#include "events/pass_boards/farm/FarmEndPanel.h"
#include "events/pass_boards/farm/FarmPanel.h"
#include "events/pass_boards/farm/FarmRules.h"
#include "events/pass_panels/PassFamily.h"
#include "events/pass_panels/PassRowParts.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {

using namespace pass_rows;
using A = Activity;
using Rows = std::vector<BaileyActivityItemConfigs>;

void FarmRows::Register() {
    // The board panel is registered together with the name of its piece, while the end panel goes
    // straight to the registry.
    RegisterPassBoard<FarmPanel>("FarmPanel", "FarmPiece");
    PanelRegistry::RegisterPanel<FarmEndPanel>("FarmEndPanel");
    PassFamily::Add({
        .event = {Id(A::Farm), "Farm",
                  [](PlayerData& p) {
                      FarmData& farm = RecordOf(p.FarmData);
                      PassRecord record = PassRecord::Of(farm);
                      // Scythes points at the player's own Count, so a write through it changes
                      // the number the task card shows. The pointer is good only while that farm
                      // record stays in place.
                      record.Scythes = &farm.Count;
                      return record;
                  },
                  []() -> const std::vector<TreasuremapItemConfigs>& { return FarmRules::Shipped().Pass; },
                  []() -> const Rows* { return &FarmRules::Shipped().Pick; },
                  []() -> const Rows* { return &FarmRules::Shipped().Welfare; },
                  [](const EventSchedules& s) { return CakeLike(Or(s.FarmData)); }, 1000,
                  {CommodityType::Scythe, {}, 0}, Fly<FarmPanel, &FarmPanel::FarmPickAnimation>},
        .pass = PassPanelRow{Id(A::Farm), 3086, kActivityPrefix<A::Farm, 1>, true, 344, false, false, false, "StartBtn", 20},
        .pick = PickPanelRow{Id(A::Farm), 3078, kActivityPrefix<A::Farm, 2>, false, {"DescText", "BtnDescText"}, kPrices,
                             {}, {}, true, false},
        .start = PassStartRow{"FarmStartPanel", Id(A::Farm), false, 3074, 3075, 901, 0, 360, 0, 0, 0, 0, nullptr, false, 225,
                              StartFinger::BelowButton, &CanvasMgr::ShowFarmPanel, true},
        .welfare = PassWelfareRow{"FarmWelfarePanel", Id(A::Farm), 973, 0.8f},
        .reward = PassRewardRow{"FarmRewardPanel", Id(A::Farm), false, "", "", PieceRule::Currency,
                                PieceRule::CurrencyOrShop},
        .card = PassCardRow{.activity = Id(A::Farm), .name = "FarmTaskItem", .kind = PassCardRow::Kind::Chest,
                            .count = [] { return RecordOf(Player().FarmData).Count; },
                            .open = [](CanvasMgr& m) { m.ShowFarmPanel(); }},
    });
}

}  // namespace game
