/*
 * Connects the Dinosaur event to the shared pass code in a single call. The board and the vortex
 * panel are registered under their names, and one PassFamily entry holds the rows from which the
 * event's pass, pick, start, welfare and reward panels and its task card are set up. Where a row
 * needs configuration or player data it holds a function, so the data is read when the row is
 * used.
 */
#include "events/pass_boards/dinosaur/DinosaurRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "events/pass_boards/dinosaur/DinosaurConfigs.h"
#include "events/pass_boards/dinosaur/DinosaurPanel.h"
#include "events/pass_boards/dinosaur/DinosaurVortexPanel.h"
#include "events/pass_boards/engine/PassRunnerBoard.h"
#include "events/pass_panels/PassFamily.h"
#include "events/pass_panels/PassRowParts.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {

using namespace pass_rows;
using A = Activity;
using Rows = std::vector<BaileyActivityItemConfigs>;

void DinosaurRows::Register() {
    // DinosaurVortexPanel looks the open board up by this panel name, so the two must stay the
    // same.
    RegisterPassBoard<DinosaurPanel>("DinosaurPanel", "DinosaurPiece");
    PanelRegistry::RegisterPanel<DinosaurVortexPanel>("DinosaurVortexPanel");
    // The list accessors return references and pointers into DinosaurConfigs::Shipped(), which
    // stay valid because that object is static. Its asset is loaded at the first such call, not
    // during registration.
    PassFamily::Add({
        .event = {Id(A::Dinosaur), "Dinosaur", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.DinosaurData)); },
                  []() -> const std::vector<TreasuremapItemConfigs>& { return DinosaurConfigs::Shipped().Pass; },
                  []() -> const Rows* { return &DinosaurConfigs::Shipped().Pick; },
                  []() -> const Rows* { return &DinosaurConfigs::Shipped().Welfare; },
                  [](const EventSchedules& s) { return CakeLike(Or(s.DinosaurData)); }, 1000,
                  OwnPieces({130}), Fly<DinosaurPanel, &DinosaurPanel::DinosaurPickAnimation>},
        .pass = PassPanelRow{Id(A::Dinosaur), 3099, kActivityPrefix<A::Dinosaur, 2>, true, 360, false, false, false,
                             "StartBtn", 20},
        .pick = PickPanelRow{Id(A::Dinosaur), 3100, kActivityPrefix<A::Dinosaur, 1>, true, {"Desc1Text", "Desc2Text"},
                             kPrices, {}, {}, false, false},
        .start = PassStartRow{"DinosaurStartPanel", Id(A::Dinosaur), true, 0, 3095, 901, 3098, 0, 3094, 360, 3094, 236,
                              "BlackBg", true, 240, StartFinger::AsConfigured, &CanvasMgr::ShowDinosaurPanel, false},
        .welfare = PassWelfareRow{"DinosaurWelfarePanel", Id(A::Dinosaur), 906, 0},
        .reward = PassRewardRow{"DinosaurRewardPanel", Id(A::Dinosaur), true, kActivityPrefix<A::Dinosaur, 3>,
                                kActivityPrefix<A::Dinosaur, 4>, PieceRule::Currency, PieceRule::Currency},
        .card = PassCardRow{.activity = Id(A::Dinosaur), .name = "DinosaurTaskItem", .kind = PassCardRow::Kind::Chest,
                            .count = [] { return ChestOf(Player().DinosaurData); },
                            .open = [](CanvasMgr& m) { m.ShowDinosaurPanel(); }},
    });
}

}  // namespace game
