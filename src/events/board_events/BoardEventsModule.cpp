/*
 * Hooks the board events into the game's shared tables and callback slots. Install leaves
 * callbacks with the stage: the first registers classes and table rows, the others connect the
 * HUD, the canvas and the daily reset once those objects are there to be passed in. The loops run
 * over BoardEventRow::All(), and each lambda captures its row's address, which is what tells one
 * event from another. Hooks kept by the HUD, the cards and the pending checks hold engine handles
 * and test them at each call, so a destroyed object turns the hook into a no-op.
 */
#include "events/board_events/BoardEventsModule.h"

#include <utility>

#include "board/CheckerboardPanel.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "board/BoardEventHooks.h"
#include "engine/Log.h"
#include "events/board_events/AliceConfigs.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/BoardEventsRegistry.h"
#include "events/board_events/BoardEventUpdaters.h"
#include "engine/Component.h"
#include "engine/Node.h"
#include "events/board_events/EventBoardGuides.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventExchangePanel.h"
#include "events/board_events/ExchangePanel.h"
#include "events/board_events/PreviewParkPanel.h"
#include "events/board_events/EventRanking.h"
#include "events/board_events/EventMainCard.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventBoards.h"
#include "ui/EventOpeners.h"
#include "ui/EventPanelHooks.h"
#include "ui/GuideClickTable.h"

namespace game {
namespace {

// Runs `step` with the event's life cycle when the tables exist.
template <class F>
void WithLife(CanvasMgr* canvas, const BoardEventRow& spec, F&& step) {
    // A null canvas and missing tables end the same way, with a log line and `step` not run, so
    // callers may pass a null canvas.
    const GameDataMgr* tables = canvas ? canvas->GetGameDataMgr() : nullptr;
    if (!tables) {
        engine::Log::Error(spec.name, ": no tables; the event's step is skipped");
        return;
    }
    // The life cycle object is a temporary that ends with this statement; `step` must not keep a
    // reference to it.
    step(BoardEventLife(spec, *tables));
}

}  // namespace

namespace {

// The events' cards on the main board's strip: set up with the strip, and their time step
// ticks in the board's event window.
void ConnectMainCards() {
    // The strip's hooks are shared, so the slot's former function is captured and run first;
    // without that, whatever filled the slot before would stop working.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        // Looked up when the hook runs, not when it is installed, because the strip may be built
        // later or not be there.
        TaskMgr* tasks = TaskMgr::Find();
        if (!tasks) return;
        for (const BoardEventRow* spec : BoardEventRow::All()) {
            engine::Node* card = EventMainCard::Find(*tasks->node(), *spec);
            if (!card) continue;
            EventMainCard::Init(*card, *spec);
            // The tick is stored with the board, not with the card, so it holds the card by handle
            // and does nothing once the card is gone.
            if (CheckerboardPanel* board = tasks->board())
                board->eventHooks.Widget(spec->activity).update = [held = card->handle(), spec] {
                    if (engine::Node* c = held.get()) EventMainCard::UpdateTime(*c, *spec);
                };
        }
    };
}

// The overlay's button runs the board's next guide step on the cached board panel.
void ConnectBoardGuides(CanvasMgr& canvas) {
    using Step = void (EventBoardGuides::*)();
    // The names are the keys under which the overlay's click finds a step. Each maps to a member
    // function, so a new step needs only one more pair here.
    const std::pair<const char*, Step> steps[] = {
        {"TwoGuideInit", &EventBoardGuides::TwoGuideInit}, {"ThreeGuideInit", &EventBoardGuides::ThreeGuideInit},
        {"FourGuideInit", &EventBoardGuides::FourGuideInit}, {"TwoGuide1959", &EventBoardGuides::TwoGuide1959},
        {"TwoGuide1960", &EventBoardGuides::TwoGuide1960}};
    for (const BoardEventRow* spec : BoardEventRow::All())
        for (const auto& [name, step] : steps)
            canvas.guideHooks().SetPanelOperation(spec->panel, name, [step = step](BasePanel& panel) {
                // A panel of another class, or a board whose guides were not installed, leaves
                // `guides` null and the click has no effect.
                auto* board = dynamic_cast<EventBoardPanel*>(&panel);
                if (EventBoardGuides* guides = board ? EventBoardGuides::Of(*board) : nullptr) (guides->*step)();
            });
}

// A ranking finish that failed is sent again once the game comes back.
class RankFinishResume : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override {
        // The engine reports both leaving (true) and coming back (false); only the return triggers
        // the resend.
        if (!paused) EventRanking::Resume();
    }
};

void ConnectRanking(EventHooks::Handlers& hooks, const BoardEventRow& spec, const engine::Handle<Interface>& held) {
    // The captured value is the row's address, not a reference to the parameter, so the hook stays
    // valid after this function returns as long as the row lives.
    hooks.rank = [held, spec = &spec](int time) {
        if (Interface* h = held.get()) EventRanking::CheckRank(*spec, h->canvasMgr(), time);
    };
    // The finish needs neither HUD nor canvas, so this hook holds no handle and works without
    // them.
    hooks.rankFinish = [spec = &spec](int time, bool forced) { EventRanking::CheckRankFinish(*spec, time, forced); };
}

}  // namespace

void BoardEventsModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        BoardEventsRegistry::Register();
        // The three initialiser rows differ only in the pointers to members that select the
        // event's schedule and its player record.
        InitialiserRows::Add(Id(Activity::Alice), InitialiserRowOf(&EventSchedules::AliceData, &PlayerData::AliceData)
            .Prices(2, {1, 13, 9, 3}));
        InitialiserRows::Add(Id(Activity::Wizard), InitialiserRowOf(&EventSchedules::WizardData, &PlayerData::WizardData)
            .Prices(2, {1, 13, 9, 3}));
        InitialiserRows::Add(Id(Activity::Easter), InitialiserRowOf(&EventSchedules::EasterData, &PlayerData::EasterData)
            .Prices(2, {1, 13, 9, 3}));
        AddRows();
        EventPanelHooks& panels = EventPanelHooks::Installed();
        // These slots let code that knows only EventPanelHooks open the two panels without
        // including their classes.
        panels.showExchange = [](CanvasMgr& mgr, const HalloweenItemDataConfigs& item, int index, int type) {
            ExchangePanel::Show(mgr, item, index, type);
        };
        panels.showPreviewPark = [](CanvasMgr& mgr, int type, EventPanelHooks::Callback call) {
            PreviewParkPanel::Show(mgr, type, std::move(call));
        };
    });
    // These three take the HUD or the canvas as an argument, so they are only handed over here and
    // not called.
    stage.AtHud(&ConnectInterface);
    stage.AtCanvas(&Connect);
    stage.AtDaily(&AddDailySteps);
}

// Fills the shared tables, one set of rows per event. The C strings passed below point into the
// row's own strings, not into temporaries, so they outlast this call while the rows stay
// unchanged.
void BoardEventsModule::AddRows() {
    // The set-up and the update are the boards' own; the end panel clears its flag when it pays.
    constexpr auto kSetUp = [](Interface& hud, const EventRow& row, int time) { BoardEventUpdaters(hud).SetUp(row, time); };
    // An updater holds nothing but the HUD reference, so one is built for each call and no state
    // is carried from one tick to the next.
    constexpr auto kUpdate = [](Interface& hud, const EventRow& row, int time) { BoardEventUpdaters(hud).Update(row, time); };
    for (const BoardEventRow* spec : BoardEventRow::All()) {
        const int activity = spec->activity;
        // The start panel fills both panel slots of the end pop-up, with PanelArg::False as its
        // argument. The stage, record and schedule go in as pointers to members, read from the
        // live objects later.
        EventRules::Add({.activity = activity, .name = spec->name.c_str(), .setUp = spec->setUp, .schedule = spec->window,
                         .record = spec->flags, .start = StartKind::Elsewhere, .code = false,
                         .endPopUp = {spec->startPanel.c_str(), spec->startPanel.c_str(), PanelArg::False},
                         .townGate = spec->townGate, .stageField = spec->stage, .ownSetUp = kSetUp, .ownUpdate = kUpdate,
                         .endClearsItself = true, .eventEnergy = true});
        EventButtonHandlers::Add({.handler = spec->buttonHandler.c_str(), .activity = activity, .guideFirst = true,
                                  .open = spec->openTrack, .below = spec->belowLevel});
        EventOpeners::Add({.panel = spec->panel, .layer = EventOpeners::Layer::Bottom, .before = spec->boardBefore,
                           .board = spec->boardType});
        EventOpeners::AddJump(activity, spec->jump);
        // The runner opens the ranking as its button does: local view or the team's list.
        EventOpeners::AddRunnerOpener(spec->rankPanel, {[spec](CanvasMgr& m) { EventRanking::ShowRankPanel(*spec, m); }, true});
        // A board opens for the runner as for a player, only while its event runs: before that
        // its first board has not been dealt and the board would show empty.
        EventOpeners::AddRunnerOpener(spec->panel, {[spec](CanvasMgr& m) {
            // The stage is read afresh at every opening, through the row's pointer to member. A
            // missing HUD counts as an event that does not run.
            const Interface* hud = Interface::getInstance();
            if (!hud || hud->*spec->stage != ActivityStage::Ing) {
                engine::Log::Info(spec->panel, ": the event does not run; its board stays shut");
                return;
            }
            // The opener's name is built from the panel's: a panel named AlicePanel is opened as
            // ShowAlicePanel.
            EventOpeners::Open(m, "Show" + spec->panel, {}, nullptr);
        }, spec->boardBefore == EventOpeners::Before::Wipe});
        // The operation name must be the one Connect registers for the exchange panel; the two
        // strings are the only link between the click and GuideTwoInit.
        GuideClickTable::AddPanelStep(spec->exchangeGuideStep, spec->exchangePanel, "GuideTwoInit");
        // The same link by name holds for the board: an operation is found only if it is
        // registered for this panel, as ConnectBoardGuides does.
        for (const auto& [step, operation] : spec->boardGuideClicks) GuideClickTable::AddPanelStep(step, spec->panel, operation);
        BoardEventHooks::AddUpdater(activity);
        RewardDispatcher::AddCounter(spec->token, spec->tokenCounter);
        UtilTools::AddRewardIcon(spec->token, spec->tokenIcon);
        // Null for an event without a shop. A null callback is then registered, because wrapping
        // the null member pointer would give a callback that cannot be called.
        void (CanvasMgr::*store)() = spec->showStorePanel;
        EventBoards::Add(spec->panel, store ? EventBoards::Store([store](CanvasMgr& mgr) { (mgr.*store)(); }) : nullptr);
    }
    // This icon belongs to no single row, so it is added once, outside the loop.
    UtilTools::AddRewardIcon(CommodityType::AliceEnergy, "icon/alice_energy_icon");
}

void BoardEventsModule::Connect(CanvasMgr& canvas) {
    ConnectMainCards();
    ConnectBoardGuides(canvas);
    // The exchange track's second guide step points at its preview button.
    for (const BoardEventRow* spec : BoardEventRow::All())
        canvas.guideHooks().SetPanelOperation(spec->exchangePanel, "GuideTwoInit", [](BasePanel& panel) {
            if (auto* exchange = dynamic_cast<EventExchangePanel*>(&panel)) exchange->GuideTwoInit();
        });
    // The checks may run long after this call, so they hold the canvas by handle.
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    // The key joins fixed text with the row's name: a row named Alice gets CheckAliceGuide.
    // Whoever queues the check must use the same spelling.
    for (const BoardEventRow* spec : BoardEventRow::All())
        canvas.SetPendingCheck("Check" + spec->name + "Guide", [held, spec] {
            if (CanvasMgr* mgr = held.get()) WithLife(mgr, *spec, [mgr](const BoardEventLife& life) { life.CheckGuide(*mgr); });
        });
}

// Sets one step per activity; assigning by key means a second call replaces the step and does not
// double it. The steps keep a plain pointer to the canvas, so they may run only while it lives.
void BoardEventsModule::AddDailySteps(CanvasMgr& canvas, DailyReset::Steps& steps) {
    CanvasMgr* mgr = &canvas;
    for (const BoardEventRow* spec : BoardEventRow::All())
        steps.events[spec->activity] = [mgr, spec] {
            // The shops renew each day, whose boards have one.
            if (!spec->storePanel.empty())
                WithLife(mgr, *spec, [mgr](const BoardEventLife& life) { life.RefreshStore(mgr, true); });
            // A reference into the player's own record, so the writes below take effect at once.
            // They do not depend on the shop: the day's flag and count are renewed even when the
            // event has no shop or WithLife skipped its refresh.
            AliceData& data = spec->Data(Player());
            data.IsPopPick = true;
            data.DiamondCount = spec->dayEnergyCount;
        };
}

void BoardEventsModule::ConnectInterface(Interface& hud) {
    const engine::Handle<Interface> held = hud.handle<Interface>();
    for (const BoardEventRow* spec : BoardEventRow::All()) {
        // A reference to the HUD's handlers of this activity; the assignments below fill the slots
        // in place.
        EventHooks::Handlers& hooks = hud.seams().events.For(spec->activity);
        hooks.boardInit = [held, spec] {
            // The HUD may have no canvas yet; WithLife takes the null and skips the step.
            if (Interface* h = held.get()) WithLife(h->canvasMgr(), *spec, [](const BoardEventLife& life) { life.DataInit(); });
        };
        // Counted at each call and not stored, so no stale size is left behind.
        hooks.exchangeSize = [spec] { return BoardEventLife::Exchange(*spec).ItemCount(); };
        ConnectRanking(hooks, *spec, held);
        // The main board is looked up at each call; when there is none, there are no pieces to
        // check.
        hooks.boardEnergy = [] {
            if (CheckerboardPanel* board = CheckerboardPanel::Find()) board->CheckPieceActivityEnergy();
        };
    }
    // Added once per HUD and not per event, since EventRanking::Resume takes no event.
    hud.node()->AddComponent<RankFinishResume>();
}

}  // namespace game
