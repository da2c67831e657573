#include "events/halloween/HalloweenModule.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "board/BoardEventHooks.h"
#include "board/BoardGuide.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/ActivityInfo.h"
#include "core/GuideFlagRows.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RewardDispatcher.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "events/common/CollectionTrack.h"
#include "events/common/StripCardJoin.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/common/TeamRanking.h"
#include "events/halloween/HalloweenPanel.h"
#include "events/halloween/HalloweenProgressTaskItem.h"
#include "events/halloween/HalloweenRegistry.h"
#include "events/halloween/HalloweenRow.h"
#include "events/halloween/HalloweenSides.h"
#include "events/halloween/HalloweenTaskItem.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/GuideClickTable.h"
#include "ui/PopUpPump.h"
#include "ui/EventPanelHooks.h"

namespace game {
namespace {

// The widgets and buttons stay up to date four and a half days past the end, for the extension.
constexpr int64_t kExtendedTail = 388800;

// The board's guide step on each event's widget, by the names the board gives them.
void (BoardGuide::*WidgetGuide(const HalloweenRow& row))() {
    return row.type == 0 ? &BoardGuide::HalloweenGuideInit : &BoardGuide::ThanksGivingGuideInit;
}

// Their names in the panel manager's fixed list of pending checks.
const char* CheckName(const HalloweenRow& row) { return row.type == 0 ? "CheckHalloweenGuide" : "CheckThanksGiving"; }

// The two events' openers by the names the panel manager gives them.
struct Openers {
    void (CanvasMgr::*start)();
    void (CanvasMgr::*panel)();
    void (CanvasMgr::*cannot)();
    void (CanvasMgr::*extend)();
};

constexpr Openers kHalloween{&CanvasMgr::ShowHalloweenStartPanel, &CanvasMgr::ShowHalloweenPanel,
                             &CanvasMgr::ShowHalloweenCannotPanel, &CanvasMgr::ShowHalloweenExtendPanel};
constexpr Openers kThanksGiving{&CanvasMgr::ShowThanksGivingStartPanel, &CanvasMgr::ShowThanksGivingPanel,
                                &CanvasMgr::ShowThanksGivingCannotPanel, &CanvasMgr::ShowThanksGivingExtendPanel};

// The first tap of a guided run starts it through the pop-up queue, once.
template <const HalloweenRow& (*Row)(), const Openers& O>
void Running(Interface&, CanvasMgr& mgr) {
    HalloweenData& data = Row().Data();
    if (!data.IsStart || !data.IsGuide) return (mgr.*O.panel)();
    data.IsStart = false;
    const engine::Handle<CanvasMgr> held = mgr.handle<CanvasMgr>();
    mgr.InsertBulletBox(Row().Panel(), [held] {
        if (CanvasMgr* m = held.get()) (m->*O.start)();
    });
    // Queued by the press itself: without this the arrival's pop-ups used up the share and the
    // press showed nothing.
    if (PopUpPump* pump = PopUpPump::Of(mgr)) pump->Asked();
}

// Below the schedule's level the notice says it cannot start yet.
template <const HalloweenRow& (*Row)(), const Openers& O>
void Notice(Interface&, CanvasMgr& mgr) {
    const GameMgr* director = GameMgr::getInstance();
    const EventRow* row = EventRules::Find(Row().activity);
    const int level = row && director ? row->schedule(*director).Level : 0;
    if (Player().Level < level) (mgr.*O.cannot)();
    else (mgr.*O.start)();
}

// The rows' names, kept for the tables that point at them.
struct Names {
    std::string panel, start, end, button;
};

const Names& NamesOf(const HalloweenRow& row) {
    static std::map<int, Names> names;
    auto [it, fresh] = names.try_emplace(row.activity);
    if (fresh) it->second = {row.Panel(), row.StartPanel(), row.EndPanel(), "OnClicked" + row.name + "Btn"};
    return it->second;
}

// `setUp` keeps each twin's slot in the top bar's fixed set-up order; `guideFlag` is the one-time
// flag of its widget's guide step; `badgePlace` its badge's place on the order cards, and
// `shellBadge` its other badge there with its place.
template <const HalloweenRow& (*Row)(), const Openers& O, auto Schedule, auto Record>
void AddRowsOf(int setUp, bool UserOperateData::*guideFlag, size_t badgePlace, const char* shellBadge, size_t shellPlace) {
    const HalloweenRow& row = Row();
    const Names& names = NamesOf(row);
    EventRules::Add({.activity = row.activity, .name = row.name.c_str(), .setUp = setUp,
                     .schedule = WindowOf<Schedule>, .record = FlagsOf<Record>, .start = StartKind::Elsewhere,
                     .startPopUp = {names.panel.c_str(), names.start.c_str()}, .end = EndKind::Payout,
                     .endPopUp = {names.end.c_str(), names.end.c_str()}, .refresh = Refresh::End, .townGate = true,
                     .stage = StageRule::Collection, .stageField = row.stage, .collection = CollectionOf<Record>,
                     .shortText = row.shortText});
    EventButtonHandlers::Add({.handler = names.button.c_str(), .activity = row.activity, .guideFirst = true, .open = Running<Row, O>,
                              .stage = row.stage, .notice = Notice<Row, O>, .end = [](Interface&, CanvasMgr& m) { (m.*O.extend)(); }});
    EventOpeners::AddJump(row.activity, [](CanvasMgr& m) { (m.*O.panel)(); });
    EventOpeners::AddRunnerOpener(row.RankPanel(), {[&row](CanvasMgr& m) { HalloweenSides::ShowRankPanel(row, m); }, true});
    GuideClickTable::AddPanelStep(row.panelGuide, row.Panel(), "GuideTwoInit");
    GuideClickTable::Add(row.boardGuide, {.kind = GuideClick::Kind::Board, .name = "CheckerboardPanel",
                                              .operations = {row.name + "GuideInit"}});
    GuideClickTable::Add(row.lastGuide, {.kind = GuideClick::Kind::CloseRemove, .name = row.Panel(), .operations = {}});
    BoardEventHooks::AddUpdater(row.activity);
    GuideFlagRows::Add(row.activity, GuideFlagOf<Record>(guideFlag));
    // The badge shows the plain currency; the double mark says it doubles.
    TaskItemMgr::AddBadge({.node = row.name + "Item", .place = badgePlace, .text = TaskItemMgr::Reads("+", &TaskItemInfoExcelItem::IslandCoin)});
    // Its other badge reads two for each five stars of the order.
    TaskItemMgr::AddBadge({.node = shellBadge, .place = shellPlace, .text = [](const TaskItemInfoExcelItem* order) {
                               return "x" + std::to_string(order ? order->MissionStar * 2 / 5 : 0);
                           }});
    ActivityInfo::KeepAfterEnd(row.activity, kExtendedTail);
    RewardDispatcher::AddEventCount(row.currency, row.activity);
    UtilTools::AddRewardIcon(row.currency, row.icon);
}

}  // namespace

void HalloweenModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        HalloweenRegistry::Register();
        InitialiserRows::Add(Id(Activity::Halloween), InitialiserRowOf(&EventSchedules::HalloweenData, &PlayerData::HalloweenData)
            .Required(2, &HalloweenInfo::PriceId)
            .Carry(KeepLimitedIndex<HalloweenData>).After(ExtendedEnd<HalloweenInfo, HalloweenData>));
        InitialiserRows::Add(Id(Activity::ThanksGiving), InitialiserRowOf(&EventSchedules::ThanksgivingData, &PlayerData::ThanksGivingData)
            .Required(2, &HalloweenInfo::PriceId)
            .Carry(KeepLimitedIndex<HalloweenData>).After(ExtendedEnd<HalloweenInfo, HalloweenData>));
        AddRows();
        ConnectRoutes();
    });
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void HalloweenModule::AddRows() {
    AddRowsOf<&HalloweenRow::Halloween, kHalloween, &EventSchedules::HalloweenData, &PlayerData::HalloweenData>(70, &UserOperateData::halloween, 20, "Shell", 70);
    AddRowsOf<&HalloweenRow::ThanksGiving, kThanksGiving, &EventSchedules::ThanksgivingData, &PlayerData::ThanksGivingData>(80, &UserOperateData::thanksgiving, 40, "Shoe", 80);
}

void HalloweenModule::ConnectRoutes() {
    // The order's island coin, doubled in the double window, counts and moves the progress.
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r)
        EventFeeds::Add({.activity = (*r)->activity, .place = (*r)->orderPlace,
                         .amount = [row = *r](const EventFeeds::Amounts& a, const PlayerData& player) {
                             return row->doubles(player) ? 2 * a.islandCoin : a.islandCoin;
                         },
                         .placed = true});
    // The installed hooks outlive a scene, so the badges join them once.
    static bool joined = false;
    if (std::exchange(joined, true)) return;
    UtilTools& util = UtilTools::getInstance();
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r) {
        const HalloweenRow* row = *r;
        util.rewardRoutes.EventCounters[row->activity] = [row](int value, bool) { HalloweenEvent::UpdateCount(*row, value); };
        util.eventFeeds.For(row->activity).order = [row](int count) { HalloweenEvent::UpdateData(*row, count); };
        util.eventFeeds.For(row->activity).progress = [row](int count, engine::Vec3 at) {
            HalloweenSides::UpdateProgress(*row, count, at);
        };
        StripCardJoin::Join<HalloweenTaskItem>(row->name, row->activity, "prefab/" + row->TaskItem());
        StripCardJoin::Join<HalloweenProgressTaskItem>(row->ProgressCard(), row->activity, "prefab/" + row->ProgressCard(), false);
        StripCardJoin::Join<HalloweenRankTaskItem>(row->RankCard(), row->activity, "prefab/" + row->RankCard(), false);
        EventPanelHooks& panels = EventPanelHooks::Installed();
        panels.plotEnds[row->introPlot] = [row] {
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) HalloweenEvent::HudGuide(*row, *mgr);
        };
        panels.plotEnds[row->completePlot] = [row] {
            if (CanvasMgr* mgr = CanvasMgr::getInstance()) mgr->ShowPlainPanel(row->completePanel);
        };
    }
    // The order cards' badges show while the event runs; other badges keep their answers.
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.shown = [before = strip.shown](const std::string& name) {
        for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r)
            if (name == (*r)->Badge()) return HalloweenEvent::Runs(**r);
            else if (name == (*r)->DoubleMark()) return HalloweenEvent::Runs(**r) && (*r)->Data().IsDouble;
        return before && before(name);
    };
    // A handed-in order's currency flies, in its plain amount, to each running event's card.
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r)
        strip.badgeFlights.push_back({(*r)->name + "Icon", (*r)->activity, [row = *r](const TaskItemInfoExcelItem& order) {
                                          return HalloweenEvent::Runs(*row) ? order.IslandCoin : 0;
                                      }});
    // The cards take the first running event's look.
    strip.cardLook = [before = strip.cardLook]() -> size_t {
        for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r)
            if (HalloweenEvent::Runs(**r)) return (*r)->cardLook;
        return before ? before() : 0;
    };
    // The limited order counts down to its event's end; when both run, the later one's.
    strip.limitedEnd = [before = strip.limitedEnd]() -> std::optional<int> {
        std::optional<int> end = before ? before() : std::nullopt;
        for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r)
            if (HalloweenEvent::Runs(**r)) end = (*r)->Data().LimitedTime;
        return end;
    };
}

void HalloweenModule::ConnectInterface(Interface& hud) {
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r) {
        const HalloweenRow* row = *r;
        EventHooks::Handlers& events = hud.seams().events.For(row->activity);
        events.tick = [row](int time) { HalloweenEvent::DayChecks(*row, time); };
        events.rows = [row] { return CollectionTrack::Whole(CollectionTrack::Of(row->type)); };
        events.rankFinish = [row](int time, bool forced) { TeamRanking::CheckRankFinish(HalloweenSides::RankRow(*row), time, forced); };
    }
}

void HalloweenModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r) {
        const HalloweenRow* row = *r;
        canvas.SetPendingCheck(CheckName(*row), [held, row] {
            if (CanvasMgr* mgr = held.get()) HalloweenEvent::CheckGuide(*row, *mgr);
        });
        canvas.guideHooks().SetPanelOperation(row->Panel(), "GuideTwoInit", [](BasePanel& panel) {
            if (auto* main = dynamic_cast<HalloweenPanel*>(&panel)) main->GuideTwoInit();
        });
    }
    ConnectBoardSteps(canvas);
}

void HalloweenModule::ConnectBoardSteps(CanvasMgr& canvas) {
    for (const HalloweenRow* const* r = HalloweenRow::All(); *r; ++r)
        canvas.guideHooks().SetPanelOperation(CanvasMgr::kCheckerboardPanel, (*r)->name + "GuideInit",
                                              [step = WidgetGuide(**r)](BasePanel& panel) {
            if (BoardGuide* guide = panel.node()->GetComponent<BoardGuide>()) (guide->*step)();
        });
}

}  // namespace game
