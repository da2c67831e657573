#include "events/christmastree/ChristmasTreeModule.h"

#include <utility>

#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/christmastree/ChristmasTreeEvent.h"
#include "events/christmastree/ChristmasTreeRegistry.h"
#include "events/christmastree/ChristmasTreeTaskItem.h"
#include "events/common/EventStripCard.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "core/data/PieceType.h"
#include "ui/RewardFlights.h"

namespace game {

void ChristmasTreeModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        ChristmasTreeRegistry::Register();
        InitialiserRows::Add(Id(Activity::ChristmasTree), InitialiserRowOf(&EventSchedules::ChristmasTreeData, &PlayerData::ChristmasTreeData)
            .Fill(RewardItem<ChristmasTreeInfo>, 3));
        AddRows();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void ChristmasTreeModule::AddRows() {
    constexpr int kTree = ChristmasTreeRules::kActivity;
    // setUp keeps its slot in the top bar's fixed set-up order; the button and its countdown
    // stay while trees are left to grow.
    EventRules::Add({.activity = kTree, .name = "ChristmasTree", .setUp = 120, .schedule = WindowOf<&EventSchedules::ChristmasTreeData>,
                     .record = FlagsOf<&PlayerData::ChristmasTreeData>, .start = StartKind::Elsewhere, .code = false,
                     .end = EndKind::Payout, .endPopUp = {"ChristmasTreePanel", "ChristmasTreePanel"},
                     .limitScope = LimitScope::ButtonAndText,
                     .progress = ProgressOf<&PlayerData::ChristmasTreeData, &ChristmasTreeData::Round>, .rows = kTree});
    EventButtonHandlers::Add({.handler = "OnClickedChristmasTreeBtn", .activity = kTree, .guideFirst = true,
                              .open = OpenPanel<&CanvasMgr::ShowChristmasTreePanel>});
    EventOpeners::AddJump(kTree, [](CanvasMgr& m) { m.ShowChristmasTreePanel(); });
    BoardEventHooks::AddUpdater(kTree);
    // A collected tree piece's icons fly to the card as the tree coin.
    RewardFlights::AddCardFlight(static_cast<int>(PieceType::ChristmasTree), kTree, ChristmasTreeRules::kCoinItem);
}

// The board's and the strip's hooks live for the process, so they are chained once; other
// events' answers stay as they were installed.
void ChristmasTreeModule::ConnectRoutes() {
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    CheckerboardHooks& board = CheckerboardPanel::InstalledHooks();
    board.eventDropAllowed = [before = board.eventDropAllowed](int itemId) {
        if (itemId == ChristmasTreeRules::kCoinItem) return ChristmasTreeEvent::IsShown();
        return before && before(itemId);
    };
    PieceTapHooks::Handlers& tap = PieceTapAction::InstalledHooks().For(ChristmasTreeRules::kActivity);
    tap.collected = [](int value) { ChristmasTreeEvent::Collected(value); };
    tap.landed = [](int) { ChristmasTreeEvent::RefreshTaskItem(); };
    tap.ownPiece = static_cast<int>(PieceType::ChristmasTree);
    // The card sits in the row of cards after the orders. A record whose start check never ran
    // gets no end from the top bar: its coins go at start-up, or when the board opens after an
    // end passed during the run.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = std::move(strip.widgetsInit)] {
        if (before) before();
        EventStripCard::Make<ChristmasTreeTaskItem>("ChristmasTreeTaskItem", ChristmasTreeRules::kActivity, true);
        ChristmasTreeEvent::CleanUpUnstarted(CheckerboardPanel::Now());
    };
}

void ChristmasTreeModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& hooks = hud.seams().events.For(ChristmasTreeRules::kActivity);
    hooks.rows = [] { return ChristmasTreeEvent::Configs().Trees(); };
    hooks.finish = [] { ChristmasTreeEvent::ChristmasTreeDestory(); };
    // The schedule is read before the top bar is built: an ended record that never started
    // gives its coins up now, not at some later opening of the board.
    ChristmasTreeEvent::CleanUpUnstarted(CheckerboardPanel::Now());
}

void ChristmasTreeModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    canvas.SetPendingCheck("CheckChristmasTree", [held] {
        if (CanvasMgr* mgr = held.get()) ChristmasTreeEvent::CheckChristmasTree(*mgr);
    });
    if (auto* flights = canvas.node()->GetComponent<RewardFlights>())
        flights->targets().CardPosition[ChristmasTreeRules::kActivity] = [] {
            const ChristmasTreeTaskItem* card = ChristmasTreeTaskItem::Find();
            return card ? card->GetPosition() : engine::Vec3{};
        };
}

}  // namespace game
