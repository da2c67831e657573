/*
 * Plugs the fishing event into the shared panel and pass systems. Register first names the board
 * and its side panels, then adds one PassFamily entry whose parts configure the pass, pick, start
 * and reward panels and the event's card. Player records, schedules and pass rows are reached
 * through lambdas, so they are read when a panel asks for them and not at registration.
 */
#include "events/pass_boards/fishing/FishingRows.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "events/pass_boards/engine/PassRunnerBoard.h"
#include "events/pass_boards/fishing/FishingBoxPanel.h"
#include "events/pass_boards/fishing/FishingCompletePanel.h"
#include "events/pass_boards/fishing/FishingConfigs.h"
#include "events/pass_boards/fishing/FishingHelpPanel.h"
#include "events/pass_boards/fishing/FishingListPanel.h"
#include "events/pass_boards/fishing/FishingMovePanel.h"
#include "events/pass_boards/fishing/FishingPanel.h"
#include "events/pass_boards/fishing/FishingRewardPanel.h"
#include "events/pass_panels/PassFamily.h"
#include "events/pass_panels/PassRowParts.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {

using namespace pass_rows;
using A = Activity;

void FishingRows::Register() {
    // FishingSidePanel::Board asks CanvasMgr for the board by the string "FishingPanel", so a
    // rename here has to be made there too.
    RegisterPassBoard<FishingPanel>("FishingPanel", "FishingPiece");
    PanelRegistry::RegisterPanel<FishingMovePanel>(FishingMovePanel::kName);
    PanelRegistry::RegisterPanel<FishingCompletePanel>(FishingCompletePanel::kName);
    PanelRegistry::RegisterPanel<FishingBoxPanel>(FishingBoxPanel::kName);
    PanelRegistry::RegisterPanel<FishingListPanel>(FishingListPanel::kName);
    PanelRegistry::RegisterPanel<FishingHelpPanel>(FishingHelpPanel::kName);
    // The parts repeat the same activity id and must agree on it. The event and the card also read
    // the same two sources, the player's FishingData and the shipped Pass list, so a change to
    // either source belongs in both places.
    PassFamily::Add({
        .event = {Id(A::Fishing), "Fishing", [](PlayerData& p) { return PassRecord::Of(RecordOf(p.FishingData)); },
                  []() -> const std::vector<TreasuremapItemConfigs>& { return FishingConfigs::Shipped().Pass; }, nullptr,
                  nullptr,
                  [](const EventSchedules& s) {
                      const FishingInfo& i = Or(s.FishingData);
                      // The order is not numeric: prices 5 and 6 fill the first two fields on
                      // their own, and prices 1 to 4 follow as a list. Swapping them would still
                      // compile if the ids share a type.
                      return PassPrices{i.Price5Id, i.Price6Id, {i.Price1Id, i.Price2Id, i.Price3Id, i.Price4Id}, {}};
                  },
                  10000, {CommodityType::Piece, {}, 179}, Fly<PassBoardPanel, &PassBoardPanel::ItemAnimation>},
        .pass = PassPanelRow{Id(A::Fishing), 852, kActivityPrefix<A::Fishing, 2>, true, 360, false, true, true, "CollectBtn",
                             20},
        .pick = PickPanelRow{Id(A::Fishing), 850, kActivityPrefix<A::Fishing, 1>, true, {"Dese1Text", "Desc2Text"},
                             {"Buy1Btn/Btn1Text", "Buy2Btn/Btn2Text", "Buy3Btn/Btn3Text", "Buy4Btn/BtnText"},
                             {Piece(179, 2), Diamond(100), Piece(179, 3), Diamond(150), Energy(100), Piece(179, 5),
                              Diamond(300), Energy(250), Piece(119, 1)},
                             {2, 3, 4}, false, true},
        .start = PassStartRow{"FishingStartPanel", Id(A::Fishing), false, 810, 811, 812, 0, 813, 0, 0, 0, 0, nullptr, false,
                              131, StartFinger::OnButton, &CanvasMgr::ShowFishingPanel, false},
        .reward = PassRewardRow{"FishingRewardPanel", Id(A::Fishing), true, kActivityPrefix<A::Fishing, 3>,
                                kActivityPrefix<A::Fishing, 3>, PieceRule::Currency, PieceRule::Currency},
        .rewardPanel = [](engine::Node& node, const PassRewardRow& row, const PassEvent& event) {
            // FishingRewardPanel inherits the constructors of PassRewardPanel, which is why it can
            // be built from the same row and event. This maker is what puts the fishing summary in
            // front of the shared end steps.
            node.AddComponent<FishingRewardPanel>(row, event);
        },
        .card = PassCardRow{.activity = Id(A::Fishing), .name = "FishingTaskItem", .kind = PassCardRow::Kind::Pass,
                            .count = [] { return ChestOf(Player().FishingData); },
                            .points = [] { return RecordOf(Player().FishingData).New; },
                            .rows = []() -> const std::vector<TreasuremapItemConfigs>& {
                                // The explicit reference return type above matters: without it the
                                // lambda would deduce a plain vector and return a copy of the
                                // whole list.
                                return FishingConfigs::Shipped().Pass;
                            },
                            .hintAllowed = [] { return true; }, .barByWidth = true, .restScale = 0.5f,
                            .peakScale = 0.6f, .open = [](CanvasMgr& m) { m.ShowFishingPanel(); }},
    });
}

}  // namespace game
