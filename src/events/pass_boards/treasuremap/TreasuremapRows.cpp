/*
 * Wires the treasure map event into the shared pass family. Register first registers the map's
 * board, then hands PassFamily one PassEvent together with its pass panel, end panel and card
 * rows, and last registers the pack panel against the event that Add returned. The rows hold
 * functions rather than values, so save data, schedule and config are read when a panel asks for
 * them. TreasuremapFly and OpenTreasuremap are the two behaviours the family calls back into.
 */
#include "events/pass_boards/treasuremap/TreasuremapRows.h"

#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/ComponentRegistry.h"
#include "events/pass_boards/engine/PassRunnerBoard.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "events/pass_boards/treasuremap/TreasuremapPackPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapRewardPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapRules.h"
#include "events/pass_panels/PassFamily.h"
#include "events/pass_panels/PassRowParts.h"
#include "game/GameMgr.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using namespace pass_rows;
using A = Activity;

// The map also re-reads its highest treasure, its progress and its reward button.
void TreasuremapFly(BasePanel& board, engine::Vec3 start, int count, const std::string& picture) {
    auto* panel = dynamic_cast<TreasuremapPanel*>(&board);
    // The family passes boards as BasePanel, so a board of another type is ignored here.
    if (!panel) return;
    panel->MergeItemAnimation(start, picture, count, nullptr, 0);
    panel->CheckHigh();
}

// The first tap after the start with the guide still due starts the event as the panel
// manager's check does (the first period and the analytics code), closes the main board and
// lets the pop-up queue open the map.
void OpenTreasuremap(CanvasMgr& mgr) {
    TreasuremapData& map = RecordOf(Player().TreasuremapData);
    // FirstStart clears IsStart, so this branch runs for one tap and later taps open the map
    // directly. Without IsGuide the map also opens at once, and IsStart is left set here.
    if (!(map.IsStart && map.IsGuide)) return mgr.ShowTreasuremapPanel();
    const GameMgr* director = GameMgr::getInstance();
    const auto info = director ? director->GetTreasuremapData() : nullptr;
    const auto& now = UtilTools::getInstance().Now;
    TreasuremapRules::FirstStart(map, now ? now() : 0, info ? info->Start : 0);
    if (const PlatfromMgr* bridge = PlatfromMgr::getInstance())
        bridge->SendUmengEvent(kActivityCode<Activity::Treasuremap>);
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->ClosePanel();
    // The queue may run the entry after this call has returned, so it holds a handle and looks the
    // manager up again instead of keeping the reference.
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    mgr.InsertBulletBox("TreasuremapPanel", [held] {
        if (CanvasMgr* m = held.get()) m->ShowTreasuremapPanel();
    });
}

}  // namespace

void TreasuremapRows::Register() {
    RegisterPassBoard<TreasuremapPanel>("TreasuremapPanel", "TreasurePiece");
    // The 10000 is the event's super offset: row 3 is claimed under code 3 for free, 103 for VIP
    // and 10003 for super, so the super codes stay apart from the other two in the one list of
    // claims.
    const PassEvent& map = PassFamily::Add({
        .event = {Id(A::Treasuremap), "Treasuremap",
                  [](PlayerData& p) { return PassRecord::Of(RecordOf(p.TreasuremapData)); },
                  []() -> const std::vector<TreasuremapItemConfigs>& { return TreasuremapConfigs::Shipped().List; },
                  nullptr, nullptr,
                  [](const EventSchedules& s) {
                      // Only the two pass prices come from the schedule; the pack and welfare
                      // prices stay empty because this event adds no pick or welfare rows.
                      const TripleInfo& i = Or(s.TreasuremapData);
                      return PassPrices{i.Price1Id, i.Price2Id, {}, {}};
                  },
                  10000, OwnPieces({43}), TreasuremapFly},
        .pass = PassPanelRow{Id(A::Treasuremap), 646, kActivityPrefix<A::Treasuremap, 1>, false, 358, true, true, true,
                             "CollectBtn", 20},
        .reward = PassRewardRow{"TreasuremapRewardPanel", Id(A::Treasuremap), true, kActivityPrefix<A::Treasuremap, 3>,
                                "", PieceRule::NotTreasure, PieceRule::NotTreasure},
        .rewardPanel = [](engine::Node& node, const PassRewardRow& row, const PassEvent& event) {
            node.AddComponent<TreasuremapRewardPanel>(row, event);
        },
        .card = PassCardRow{.activity = Id(A::Treasuremap), .name = "TreasuremapTaskItem", .kind = PassCardRow::Kind::Pass,
                            .count = [] { return ChestOf(Player().TreasuremapData); },
                            .points = [] { return RecordOf(Player().TreasuremapData).New; },
                            .rows = []() -> const std::vector<TreasuremapItemConfigs>& {
                                return TreasuremapConfigs::Shipped().List;
                            },
                            .hintAllowed = [] { return true; }, .barByWidth = true, .restScale = 0.5f,
                            .peakScale = 0.6f, .open = OpenTreasuremap},
    });
    // The event is captured by address. That holds because the family keeps its events in place
    // for good, even when the same activity is added again.
    engine::ComponentRegistry::Register(TreasuremapPackPanel::kName, [event = &map](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<TreasuremapPackPanel>(*event);
    });
}

}  // namespace game
