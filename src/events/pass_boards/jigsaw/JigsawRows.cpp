/*
 * Ties the jigsaw event into the shared pass family: Register first registers the board type, then
 * adds one entry whose rows describe the event and its panels. The lambdas in that entry read the
 * player's record and the shipped configuration when they are called, so registering alone loads
 * no configuration.
 */
#include "events/pass_boards/jigsaw/JigsawRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/engine/PassRunnerBoard.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_panels/PassFamily.h"
#include "events/pass_panels/PassRowParts.h"
#include "ui/CanvasMgr.h"

namespace game {

using namespace pass_rows;
using A = Activity;
using Rows = std::vector<BaileyActivityItemConfigs>;

void JigsawRows::Register() {
    // The template argument ties the panel class to its two registration names.
    RegisterPassBoard<JigsawPanel>("JigsawPanel", "JigsawPiece");
    // The outer initialisers are designated and must stay in the order the struct declares them.
    // Most inner rows are positional, so a value added or dropped in the middle shifts the ones
    // after it. OwnPieces repeats the numbers of JigsawRules::kWineChain (58) and kCropChain (59),
    // so a change there has to be made here too.
    PassFamily::Add({
        .event = {Id(A::Jigsaw), "Jigsaw", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.JigsawData)); },
                  []() -> const std::vector<TreasuremapItemConfigs>& { return JigsawRules::Shipped().Pass; },
                  []() -> const Rows* { return &JigsawRules::Shipped().Pick; },
                  []() -> const Rows* { return &JigsawRules::Shipped().Welfare; },
                  [](const EventSchedules& s) { return CakeLike(Or(s.JigsawData)); }, 1000,
                  OwnPieces({58, 59}), Fly<JigsawPanel, &JigsawPanel::JigsawPickAnimation>},
        .pass = PassPanelRow{Id(A::Jigsaw), 972, kActivityPrefix<A::Jigsaw, 1>, true, 344, false, false, false, "StartBtn",
                             22},
        .pick = PickPanelRow{Id(A::Jigsaw), 973, kActivityPrefix<A::Jigsaw, 2>, false, {"Desc1Text", "BtnDescText"},
                             kPrices, {}, {}, false, false},
        .start = PassStartRow{"JigsawStartPanel", Id(A::Jigsaw), true, 0, 968, 901, 971, 0, 967, 360, 970, 11, "BlackMask",
                              false, 166, StartFinger::BelowButton, &CanvasMgr::ShowJigsawPanel, false},
        .welfare = PassWelfareRow{"JigsawWelfarePanel", Id(A::Jigsaw), 973, 0},
        .reward = PassRewardRow{"JigsawRewardPanel", Id(A::Jigsaw), true, kActivityPrefix<A::Jigsaw, 3>,
                                kActivityPrefix<A::Jigsaw, 4>, PieceRule::Currency, PieceRule::Currency},
        .card = PassCardRow{.activity = Id(A::Jigsaw), .name = "JigsawTaskItem", .kind = PassCardRow::Kind::Chest,
                            .count = [] { return ChestOf(Player().JigsawData); },
                            .open = [](CanvasMgr& m) { m.ShowJigsawPanel(); }},
    });
}

}  // namespace game
