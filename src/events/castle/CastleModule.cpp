/*
 * Wires Castle and Fruit into the game at four moments of the stage: install, top bar, scene and
 * daily reset. The install step registers the classes and initialiser rows, then the table rows,
 * then the routes from board and strip. The top bar step gives each event its first deal, its
 * currency feed and its pick button; the scene step hooks the guide, and the daily step asks for
 * new tasks. The loops over both events walk CastleRow::All(), whose end is a null pointer.
 */
#include "events/castle/CastleModule.h"

#include <string>
#include <utility>

#include "board/BoardEventHooks.h"
#include "board/CheckerboardPanel.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/UtilTools.h"
#include "engine/Text.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastlePanel.h"
#include "events/castle/CastlePick.h"
#include "events/castle/CastleRegistry.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleStripBtn.h"
#include "events/common/StripCardJoin.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/GuideClickTable.h"
#include "ui/NodeLookup.h"

namespace game {

// The complete panels hand their callback to Init, not to the close.
void CanvasMgr::ShowCastleCompletePanel(CompleteCall call) {
    EventOpeners::Open(*this, "ShowCastleCompletePanel", std::move(call), nullptr);
}

void CanvasMgr::ShowFruitCompletePanel(CompleteCall call) {
    EventOpeners::Open(*this, "ShowFruitCompletePanel", std::move(call), nullptr);
}

void CastleModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        CastleRegistry::Register();
        InitialiserRows::Add(Id(Activity::Castle), InitialiserRowOf(&EventSchedules::CastleData, &PlayerData::CastleData)
            .Prices(2, {3, 10}));
        InitialiserRows::Add(Id(Activity::Fruit), InitialiserRowOf(&EventSchedules::FruitData, &PlayerData::FruitData)
            .Prices(2, {3, 4}));
        AddRows();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
    stage.AtDaily(&AddDailySteps);
}

void CastleModule::AddRows() {
    using M = CanvasMgr;
    // setUp keeps each track's slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = Id(Activity::Castle), .name = "Castle", .setUp = 20, .schedule = WindowOf<&EventSchedules::CastleData>,
                     .record = FlagsOf<&PlayerData::CastleData>, .startPopUp = {"CastlePanel", "CastleStartPanel"},
                     .end = EndKind::Payout, .endPopUp = {"CastleRewardPanel", "CastleRewardPanel", PanelArg::False},
                     .leftColumn = true, .shortText = true});
    EventRules::Add({.activity = Id(Activity::Fruit), .name = "Fruit", .setUp = 60, .schedule = WindowOf<&EventSchedules::FruitData>,
                     .record = FlagsOf<&PlayerData::FruitData>, .startPopUp = {"FruitPanel", "FruitStartPanel"},
                     .end = EndKind::Payout, .endPopUp = {"FruitRewardPanel", "FruitRewardPanel", PanelArg::False},
                     .leftColumn = true, .shortText = true});
    // The main buttons are found by their activity, the pick buttons by a node path. The null is
    // the close callback handed to the panel.
    EventButtonHandlers::Add({.handler = "OnClickedCastleBtn", .activity = Id(Activity::Castle), .open = OpenPanel<&M::ShowCastlePanel, nullptr>});
    EventButtonHandlers::Add({.handler = "OnClickedCastlePickBtn", .path = "Left/CastlePackBtn", .open = OpenPanel<&M::ShowCastlePickPanel>});
    EventButtonHandlers::Add({.handler = "OnClickedFruitBtn", .activity = Id(Activity::Fruit), .open = OpenPanel<&M::ShowFruitPanel, nullptr>});
    EventButtonHandlers::Add(
        {.handler = "OnClickedFruitPickBtn", .path = "Left/EventLane/Events/FruitPickBtn", .open = OpenPanel<&M::ShowFruitPickPanel>});
    EventOpeners::AddJump(Id(Activity::Castle), [](M& m) { m.ShowCastlePanel(nullptr); });
    EventOpeners::AddJump(Id(Activity::Fruit), [](M& m) { m.ShowFruitPanel(nullptr); });
    // The panel, guide, updater and reward icon entries differ only in the row's values, so both
    // events share this loop.
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r) {
        const CastleRow* row = *r;
        // The track and its refresh always open as a fresh deal.
        for (const std::string& panel : {row->Panel(), row->RefreshPanel()}) EventOpeners::Add({.panel = panel, .fixed = true});
        GuideClickTable::AddPanelStep(row->firstGuide, row->Panel(), "FinishGuide");
        BoardEventHooks::AddUpdater(row->activity);
        UtilTools::AddRewardIcon(row->points, row->icon);
    }
}

void CastleModule::ConnectRoutes() {
    // The installed hooks outlive a scene, so the merge feed joins them once.
    static bool joined = false;
    // exchange returns the old value and sets the flag in one step: the first call gets false and
    // goes on, later calls return. A second join would wrap the hook again and count each merge
    // twice.
    if (std::exchange(joined, true)) return;
    CheckerboardHooks& board = CheckerboardPanel::InstalledHooks();
    // The hook set earlier is copied into the new one and runs first, so other listeners keep
    // working.
    board.mergeEvents = [before = board.mergeEvents](Piece& dragged, Piece& target) {
        if (before) before(dragged, target);
        CastleEvent::Merged();
    };
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r)
        StripCardJoin::Join<CastleStripBtn>((*r)->StripBtn(), (*r)->activity, "prefab/" + (*r)->StripBtn());
}

void CastleModule::ConnectInterface(Interface& hud) {
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r) {
        const CastleRow* row = *r;
        EventHooks::Handlers& events = hud.seams().events.For(row->activity);
        // The first data is made only once: a start over kept configurations keeps them.
        events.firstData = [row] {
            // Both flags are false, so this deals without a refresh panel.
            if (row->Data().Configs.empty()) CastleEvent::RefreshData(*row, false, false);
        };
        events.currency = [row](int type, int value) { CastleEvent::Update(*row, type, value); };
        // The handler is kept beyond this call, so it holds a handle to the top bar and not a
        // pointer. The order of the && matters: with shown false PickShown is not run, so no
        // countdown is written and no pop-up is queued.
        events.pack = [row, held = hud.handle<Interface>()](int start, int time, bool shown) {
            Interface* bar = held.get();
            NodeLookup::Show(bar ? row->pickBtn(*bar) : nullptr, shown && PickShown(*row, bar, start, time));
        };
    }
}

// The pick window holding `time`: its countdown on the top bar, and its pop-up the first time.
bool CastleModule::PickShown(const CastleRow& row, Interface* hud, int start, int time) {
    const CastlePick::Status status = CastlePick::Check(row.Data(), start, time);
    if (!status.open) return false;
    // The text and its accessor are both optional; without them the button still shows.
    if (engine::Text* text = hud && row.pickText ? row.pickText(*hud) : nullptr) text->SetText(UtilTools::TimeCountDown(status.left));
    CanvasMgr* mgr = hud ? hud->canvasMgr() : nullptr;
    // The pop-up waits in the queue, so the canvas is kept as a handle and the panel name by
    // value, and the canvas is looked up again when its turn comes.
    if (status.met && mgr) {
        const engine::Handle<CanvasMgr> held = mgr->handle<CanvasMgr>();
        const std::string panel = row.PickPanel();
        mgr->InsertBulletBox(panel, [held, panel] {
            if (CanvasMgr* m = held.get()) m->ShowPlainPanel(panel);
        });
    }
    return true;
}

void CastleModule::Connect(CanvasMgr& canvas) {
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r)
        canvas.guideHooks().SetPanelOperation((*r)->Panel(), "FinishGuide", [](BasePanel& panel) {
            // A panel of another type fails the cast and the step is ignored.
            if (auto* main = dynamic_cast<CastlePanel*>(&panel)) main->FinishGuide();
        });
}

void CastleModule::AddDailySteps(CanvasMgr&, DailyReset::Steps& steps) {
    for (const CastleRow* const* r = CastleRow::All(); *r; ++r) {
        const CastleRow* row = *r;
        // A new day owes a fresh deal, also to a track that is not shown today.
        steps.events[row->activity] = [row] {
            // Set before the call because RefreshDataInit can return without dealing, for a hidden
            // track or a claimable step; the mark then stays on the record.
            row->Data().IsRefreshData = true;
            CastleEvent::RefreshDataInit(*row, true);
        };
    }
}

}  // namespace game
