/*
 * Plugs the Sailboat, Sand and Bailey activities into the game's shared tables and hook points.
 * Install hands EventStage three callbacks: one registers classes, data rows and coin routes, the
 * other two fill the hooks of the Interface and CanvasMgr they are given. Coins from orders, gold
 * rewards and board pieces all end in RaceEvent::UpdateSailboatData. The lanes of an opened
 * Sailboat panel arrive as a std::any argument, which a step set in Connect unpacks into DataInit.
 */
#include "events/races/RacesModule.h"

#include <any>
#include <string>
#include <utility>

#include "board/BoardEventHooks.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "events/common/EventStripCard.h"
#include "events/common/GuideSteps.h"
#include "events/races/BaileyEvent.h"
#include "events/races/RaceEvent.h"
#include "events/races/RaceRow.h"
#include "events/races/RaceTaskItem.h"
#include "events/races/RacesRegistry.h"
#include "events/races/SailboatPanel.h"
#include "events/races/SandPanel.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventPanels.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kSailboat = Id(Activity::Sailboat);
constexpr int kSand = Id(Activity::Sand);
constexpr int kBailey = Id(Activity::Bailey);

// Runs from the widgetsInit chain built in ConnectRoutes, after whatever that hook held before.
void StripCardsInit() {
    EventStripCard::Make<RaceTaskItem>("SailboatTaskItem", kSailboat, true);
    EventStripCard::Make<RaceTaskItem>("BaileyTaskItem", kBailey, true);
    EventStripCard::Make<RaceTaskItem>("SandTaskItem", kSand, true);
}

// Adapts a panel method without arguments to the guide's BasePanel callback. The cast makes the
// operation do nothing when the panel is of another class, and step is captured by value because
// the callback outlives this call.
template <class Panel>
void Operation(GuideHooks& guide, const char* operation, void (Panel::*step)()) {
    guide.SetPanelOperation(Panel::kName, operation, [step](BasePanel& panel) {
        if (auto* shown = dynamic_cast<Panel*>(&panel)) (shown->*step)();
    });
}

// Read twice: AddRows makes the guide's click steps from it and Connect binds the same names to
// the panel's methods. Keeping both in one table stops a step from naming an operation that was
// never bound.
const GuideStep<SandPanel> kSandSteps[] = {
    {119, "TwoGuideInit", &SandPanel::TwoGuideInit},
    {120, "ThreeGuideInit", &SandPanel::ThreeGuideInit},
    {121, "FourGuideInit", &SandPanel::FourGuideInit},
    {122, "FiveGuideInit", &SandPanel::FiveGuideInit},
};

void SailboatRace(Interface&, CanvasMgr& mgr) { mgr.RefreshSailboatListData(true, false); }

// The race's start pop-up: its guided first view, or the rank view with its lanes from the
// race's refresh; the guide is done once either has opened.
void SailboatStart(CanvasMgr& mgr, const char* panel, bool, bool) {
    // Taken by reference, so that clearing IsGuide below changes the player's record and not a
    // copy. The flag must be read before it is cleared, or the guided view would never be chosen.
    SailboatData& sailboat = RecordOf(Player().SailboatData);
    if (sailboat.IsGuide) EventPanels::Show(mgr, panel, true);
    else mgr.RefreshSailboatListData(true, false);
    sailboat.IsGuide = false;
}

// Sand's button row has no stage or notice entries, so the choice between notice and race is made
// here. In the Notice stage nothing is reloaded.
void SandRace(Interface& hud, CanvasMgr& mgr) {
    if (hud.SandStage == ActivityStage::Notice) return mgr.ShowSandNoticePanel();
    // The reload hook is set in ConnectInterface and refreshes Sand's data. It comes before the
    // panel is shown, so the panel opens after the refresh has been asked for.
    CallHook(hud.seams().events.Of(kSand).reload);
    mgr.ShowSandPanel();
}

}  // namespace

void RacesModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        RacesRegistry::Register();
        // The Fill lambda uses the comma operator: it assigns the entry's id to ActivityId first
        // and then returns true.
        InitialiserRows::Add(Id(Activity::Sailboat), InitialiserRowOf(&EventSchedules::SailboatData, &PlayerData::SailboatData)
            .Fill([](SailboatInfo& s, const EntryRead& e) { return s.ActivityId = e.info.id, true; })
            .Carry([](const SailboatData& o, SailboatData& f, const EntryRead&) {
                // The second tutorial's flag moves over from the old record to the one being
                // filled; otherwise a pending second tutorial would be lost with the old record.
                f.IsSecondGuide = o.IsSecondGuide;
            }));
        InitialiserRows::Add(Id(Activity::Bailey), InitialiserRowOf(&EventSchedules::BaileyData, &PlayerData::BaileyData)
            .Fill(RewardItem<BaileyInfo>, 3));
        InitialiserRows::Add(Id(Activity::Sand), InitialiserRowOf(&EventSchedules::SandData, &PlayerData::SandData)
            .Fill(RewardItem<SeabedInfo>, 3));
        AddRows();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void RacesModule::AddRows() {
    using M = CanvasMgr;
    using I = Interface;
    // setUp keeps each race's slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = kSailboat, .name = "Sailboat", .setUp = 30, .schedule = WindowOf<&EventSchedules::SailboatData>,
                     .record = FlagsOf<&PlayerData::SailboatData>,
                     .startPopUp = {"SailboatPanel", "SailboatPanel", PanelArg::Own},
                     .endPopUp = {"SailboatEndPanel", "SailboatEndPanel"}, .stage = StageRule::Race,
                     .stageField = &I::SailboatStage, .shortText = true});
    // Bailey uses one panel for both ends of the event: the argument is False for the start and
    // True for the payout. The button and the jump below pass false as well, matching the start.
    EventRules::Add({.activity = kBailey, .name = "Bailey", .setUp = 40, .schedule = WindowOf<&EventSchedules::BaileyData>,
                     .record = FlagsOf<&PlayerData::BaileyData>, .startPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::False},
                     .end = EndKind::Payout, .endPopUp = {"BaileyPanel", "BaileyPanel", PanelArg::True}, .stage = StageRule::Race,
                     .stageField = &I::BaileyStage, .shortText = true});
    // noticeOwed returns the address of the flag inside the player's record, so its caller works
    // on the live value.
    EventRules::Add({.activity = kSand, .name = "Sand", .setUp = 280, .schedule = WindowOf<&EventSchedules::SandData>,
                     .record = FlagsOf<&PlayerData::SandData>, .startPopUp = {"SandPanel", "SandPanel"},
                     .endPopUp = {"SandEndPanel", "SandEndPanel"}, .stage = StageRule::ThroughEnd, .stageField = &I::SandStage,
                     .noticePopUp = {"SandNoticePanel", "SandNoticePanel"},
                     .noticeOwed = [](PlayerData& p) { return &RecordOf(p.SandData).IsPopNotice; }});
    // The race panel opens from its list refresh, not as a start.
    EventButtonHandlers::Add({.handler = "OnClickedSailboatBtn", .activity = kSailboat, .open = SailboatRace,
                              .stage = &I::SailboatStage, .notice = OpenPanel<&M::ShowSailboatNoticePanel>,
                              .end = OpenPanel<&M::ShowSailboatEndPanel>});
    EventButtonHandlers::Add({.handler = "OnClickedBaileyBtn", .activity = kBailey, .open = OpenPanel<&M::ShowBaileyPanel, false>,
                              .stage = &I::BaileyStage, .notice = OpenPanel<&M::ShowBaileyNoticePanel>});
    EventButtonHandlers::Add({.handler = "OnClickedSandBtn", .activity = kSand, .open = SandRace});
    for (const char* panel : {"SailboatNoticePanel", "SailboatEndPanel", "BaileyNoticePanel"})
        EventOpeners::Add({.panel = panel, .fixed = false});
    EventOpeners::AddJump(kSailboat, [](M& m) { m.RefreshSailboatListData(true, false); });
    EventOpeners::AddJump(kBailey, [](M& m) { m.ShowBaileyPanel(false); });
    // Unlike the button, this jump shows the panel directly, without SandRace's notice check and
    // reload.
    EventOpeners::AddJump(kSand, [](M& m) { m.ShowSandPanel(); });
    // The race's first steps point into its panel, and leave the overlay be while it is not open.
    for (const int step : {25, 27, 28, 29})
        GuideClickTable::Add(step, {.kind = GuideClick::Kind::Panel, .name = SailboatPanel::kName, .operations = {"GuideInit"},
                                        .elseNothing = true});
    // Step 31 first drops the panel's start state and then shows step 30, so the next tap on the
    // start button leads to the board instead of another guide step. Steps 26 and 30 get no row in
    // this method: they raise the start button, whose own handler carries the tutorial on.
    GuideClickTable::Add(31, {.kind = GuideClick::Kind::Panel, .name = SailboatPanel::kName,
                                  .operations = {"ClearIsStart", "ShowSecondGuideInit"}});
    AddGuideSteps<SandPanel>(SandPanel::kName, kSandSteps);
    for (const int race : {kSailboat, kBailey, kSand}) BoardEventHooks::AddUpdater(race);
}

void RacesModule::ConnectRoutes() {
    // The order's coins move the boat (and the races it feeds) before the collections count theirs.
    EventFeeds::Add({.activity = kSailboat, .place = 20,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.missionStar; }});
    // Guards the hooks below, while the feed row above is added on every call. exchange returns
    // the old value: the first call sees false and goes on, a second sees true and leaves. Without
    // it widgetsInit would wrap itself again and make the race cards twice.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    UtilTools::getInstance().eventFeeds.For(kSailboat).order = [](int amount) { RaceEvent::UpdateSailboatData(amount); };
    UtilTools::getInstance().eventFeeds.rewardGold = [](int amount) { RaceEvent::UpdateSailboatData(amount); };
    PieceTapAction::InstalledHooks().For(kSailboat).coins = [](engine::Vec3, int amount) {
        RaceEvent::UpdateSailboatData(amount);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The earlier hook is copied into the new one and run first, so widgets added by others are
    // kept and come before the race cards. An empty hook is skipped.
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        StripCardsInit();
    };
}

void RacesModule::ConnectInterface(Interface& hud) {
    EventHooks& events = hud.seams().events;
    events.For(kSailboat).openPopUp = &SailboatStart;
    // Holds a handle instead of a reference, since the hook can run after this bar is gone.
    // Ranking counts from zero, so a stored 0 is written as 1.
    events.For(kSailboat).countdown = [held = hud.handle<Interface>()] {
        if (Interface* bar = held.get())
            NodeLookup::Write(bar->eventButtons().SailboatRankText, std::to_string(RecordOf(Player().SailboatData).Ranking + 1));
    };
    events.For(kSand).firstData = [] { RaceEvent::Refresh(RaceRows::Sand(), true); };
    events.For(kSand).reload = [] { RaceEvent::Refresh(RaceRows::Sand(), false); };
    // The cards' coin icon follows the Peak race's button (badge while it runs).
    for (const int card : {kSailboat, kBailey, kSand})
        events.For(card).taskItem = [card] {
            if (RaceTaskItem* item = RaceTaskItem::Find(card)) item->ProgressIconInit();
        };
}

void RacesModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    canvas.eventCalls(kSailboat).list = [held](bool isOpen, bool isFirst) {
        if (CanvasMgr* mgr = held.get()) RaceEvent::RefreshSailboatListData(*mgr, isOpen, isFirst);
    };
    // The pointer form of any_cast gives null for any other argument type, so an opening that
    // carries no lanes leaves the boats untouched.
    canvas.eventOpeners().SetStep(SailboatPanel::kName, [](BasePanel& panel, const std::any& args) {
        const auto* lanes = std::any_cast<RaceRules::Lanes>(&args);
        if (auto* race = dynamic_cast<SailboatPanel*>(&panel); race && lanes) race->DataInit(*lanes);
    });
    GuideHooks& guide = canvas.guideHooks();
    Operation<SailboatPanel>(guide, "GuideInit", &SailboatPanel::GuideInit);
    Operation<SailboatPanel>(guide, "ShowSecondGuideInit", &SailboatPanel::ShowSecondGuideInit);
    // Operation accepts only methods without arguments, and SetStartStatus needs its false, hence
    // the separate lambda.
    guide.SetPanelOperation(SailboatPanel::kName, "ClearIsStart", [](BasePanel& panel) {
        if (auto* race = dynamic_cast<SailboatPanel*>(&panel)) race->SetStartStatus(false);
    });
    ConnectGuideSteps<SandPanel>(canvas, SandPanel::kName, kSandSteps);
}

}  // namespace game
