/*
 * Declares the cake event to the pass family as data. Register first registers the board class
 * with its piece, then adds a single entry that bundles the event's accessors with the rows for
 * its pass, pick, start, welfare and reward panels and its strip card. The accessors are lambdas
 * without captures, so record, tables and schedule are read when they are called and not at
 * registration.
 */
#include "events/pass_boards/cake/CakeRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "events/pass_boards/cake/CakePanel.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/engine/PassRunnerBoard.h"
#include "events/pass_panels/PassFamily.h"
#include "events/pass_panels/PassRowParts.h"
#include "ui/CanvasMgr.h"

namespace game {

using namespace pass_rows;
using A = Activity;
using Rows = std::vector<BaileyActivityItemConfigs>;

void CakeRows::Register() {
    // CakeModule repeats this panel name for the board's layer, so the two strings have to change
    // together.
    RegisterPassBoard<CakePanel>("CakePanel", "CakePiece");
    // The outer fields are named, but most rows inside are filled by position, so a field inserted
    // into a row type shifts the values after it. The start, welfare and reward panel names also
    // appear in CakeModule's pop-up row and must match there.
    PassFamily::Add({
        .event = {Id(A::Cake), "Cake", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.CakeData)); },
                  []() -> const std::vector<TreasuremapItemConfigs>& { return CakeConfigs::Shipped().Pass; },
                  []() -> const Rows* { return &CakeConfigs::Shipped().Pick; },
                  []() -> const Rows* { return &CakeConfigs::Shipped().Welfare; },
                  [](const EventSchedules& s) { return CakeLike(Or(s.CakeData)); }, 1000,
                  OwnPieces({53, 54, 55, 56}), Fly<PassBoardPanel, &PassBoardPanel::ItemAnimation>},
        .pass = PassPanelRow{Id(A::Cake), 905, kActivityPrefix<A::Cake, 2>, true, 344, false, false, false, "StartBtn", 20},
        .pick = PickPanelRow{Id(A::Cake), 906, kActivityPrefix<A::Cake, 1>, true, {"Desc1Text", "Desc2Text"}, kPrices, {}, {},
                             false, false},
        .start = PassStartRow{"CakeStartPanel", Id(A::Cake), true, 0, 900, 901, 903, 0, 899, 360, 902, 11, "bg/img4", false,
                              146, StartFinger::AsConfigured, &CanvasMgr::ShowCakePanel, false},
        .welfare = PassWelfareRow{"CakeWelfarePanel", Id(A::Cake), 906, 0},
        .reward = PassRewardRow{"CakeRewardPanel", Id(A::Cake), true, kActivityPrefix<A::Cake, 3>,
                                kActivityPrefix<A::Cake, 4>, PieceRule::Currency, PieceRule::Currency},
        .card = PassCardRow{.activity = Id(A::Cake), .name = "CakeTaskItem", .kind = PassCardRow::Kind::Chest,
                            .count = [] { return ChestOf(Player().CakeData); }, .hasPicture = false,
                            .open = [](CanvasMgr& m) { m.ShowCakePanel(); }},
    });
}

}  // namespace game
