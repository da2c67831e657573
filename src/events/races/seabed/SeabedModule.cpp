/*
 * Plugs the dive into the game's shared tables and hooks. Install hands the stage three steps: one
 * registers the panel, the event's rows and its routes, one connects the guide operation on the
 * map, and one connects the HUD's handling of the end. From then on the work runs through
 * callbacks: orders feed their oxygen to SeabedEvent, the strip asks about the badge and its
 * flights, and the HUD asks how to settle or show the end.
 */
#include "events/races/seabed/SeabedModule.h"

#include <utility>

#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "board/BoardGuide.h"
#include "board/CheckerboardPanel.h"
#include "board/TaskMgr.h"
#include "core/Activity.h"
#include "core/GuideFlagRows.h"
#include "core/InitialiserRows.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "core/data/UserOperateData.h"
#include "events/common/EventStripCard.h"
#include "events/races/RaceTaskItem.h"
#include "events/races/seabed/SeabedEvent.h"
#include "events/races/seabed/SeabedPanel.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventPanels.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/GuideClickTable.h"
#include "ui/PanelRegistry.h"

namespace game {

void SeabedModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        PanelRegistry::RegisterPanel<SeabedPanel>(SeabedPanel::kName);
        InitialiserRows::Add(Id(Activity::Seabed), InitialiserRowOf(&EventSchedules::SeabedData, &PlayerData::SeabedData)
            .Fill(RewardItem<SeabedInfo>, 3));
        AddRows();
        ConnectRoutes();
    });
    stage.AtScene(&Connect);
    stage.AtHud(&ConnectInterface);
}

void SeabedModule::AddRows() {
    constexpr int kSeabed = SeabedRules::kActivity;
    // The notice is named here by its text, which must stay the same as in the opener row below,
    // in SeabedEvent::kNotice and in openPopUp. The schedule, record and stage are given as member
    // pointers, so the shared rules reach this event's own fields.
    EventRules::Add({.activity = kSeabed, .name = "Seabed", .setUp = 50, .schedule = WindowOf<&EventSchedules::SeabedData>,
                     .record = FlagsOf<&PlayerData::SeabedData>, .startPopUp = {SeabedPanel::kName, SeabedPanel::kName},
                     .end = EndKind::Payout, .endPopUp = {"SeabedNoticePanel", "SeabedNoticePanel", PanelArg::Own},
                     .stage = StageRule::Race, .stageField = &Interface::SeabedStage, .shortText = true, .endHidesButton = true});
    EventButtonHandlers::Add({.handler = "OnClickedSeabedBtn", .activity = kSeabed, .open = OpenPanel<&CanvasMgr::ShowSeabedPanel>,
                              .stage = &Interface::SeabedStage, .notice = OpenPanel<&CanvasMgr::ShowSeabedNoticePanel>});
    EventOpeners::Add({.panel = "SeabedNoticePanel", .fixed = false});
    EventOpeners::AddJump(kSeabed, [](CanvasMgr& m) { m.ShowSeabedPanel(); });
    // The operation is found by panel name and text, so both must match what Connect registers.
    GuideClickTable::AddPanelStep(39, SeabedPanel::kName, "FinishGuide");
    // The last step drops the panel's queued pop-up.
    GuideClickTable::Add(42, {.kind = GuideClick::Kind::CloseRemove, .name = SeabedPanel::kName, .operations = {}});
    BoardEventHooks::AddUpdater(kSeabed);
    // The node name is also what the strip's shown hook and badge flight test for, so all three
    // use kBadge.
    TaskItemMgr::AddBadge({.node = SeabedEvent::kBadge, .place = 10, .text = TaskItemMgr::Reads("+", &TaskItemInfoExcelItem::OTank)});
    GuideFlagRows::Add(kSeabed, GuideFlagOf<&PlayerData::SeabedData>(&UserOperateData::seabed));
    // The board's one-time step on the first order card; the board takes no tap while the strip
    // scrolls there.
    BoardGuide::AddEventGuide(kSeabed, {.panel = SeabedPanel::kName, .flag = &UserOperateData::seabed,
                                        .step = {"Content", BoardGuide::kScrollDelay, 41, BoardGuide::kFirstCard, {}},
                                        .maskSeconds = BoardGuide::kScrollDelay});
}

void SeabedModule::ConnectRoutes() {
    // The order's oxygen, first of the order's feeds.
    EventFeeds::Add({.activity = SeabedRules::kActivity, .place = 10,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.oTank; }});
    static bool joined = false;
    // The hooks below wrap the ones already there, and a second run would nest them and add the
    // badge flight twice. The first call finds false and goes on; later ones find true and return.
    if (std::exchange(joined, true)) return;
    UtilTools::getInstance().eventFeeds.For(SeabedRules::kActivity).order = [](int count) { SeabedEvent::UpdateSeabedData(count); };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    // The earlier hook is kept and asked about other names. When there was none, those names
    // answer false.
    strip.shown = [before = strip.shown](const std::string& name) {
        if (name == SeabedEvent::kBadge) return SeabedEvent::BadgeShown();
        return before && before(name);
    };
    // The oxygen was counted with the order; its icons only show it reaching the dive's card.
    strip.badgeFlights.push_back({SeabedEvent::kBadge, SeabedRules::kActivity, [](const TaskItemInfoExcelItem& order) {
                                      // Follows the badge: once it is hidden, an order sends no
                                      // icons, whatever its OTank.
                                      return SeabedEvent::BadgeShown() ? order.OTank : 0;
                                  }});
    strip.widgetsInit = [before = strip.widgetsInit] {
        // Widgets added earlier are made first, and this card comes after them.
        if (before) before();
        RaceTaskItem* card = EventStripCard::Make<RaceTaskItem>(SeabedEvent::kCard, SeabedRules::kActivity, true);
        // The orders' oxygen flies to the card's oxygen icon.
        if (CheckerboardPanel* board = CheckerboardPanel::Find(); board && card) card->AimFlights(*board, SeabedRules::kActivity);
    };
}

void SeabedModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& events = hud.seams().events.For(SeabedRules::kActivity);
    events.payout = &SeabedEvent::SettleEnd;
    // The end finds the map open or not; over the open map there is no end walk to settle the
    // end, so it settles when the pop-up opens, and the notice shows instead of the map.
    events.endState = [held = hud.handle<Interface>()] {
        Interface* bar = held.get();
        const CanvasMgr* mgr = bar ? bar->canvasMgr() : nullptr;
        return mgr && mgr->IsPanelActive(SeabedPanel::kName);
    };
    events.openPopUp = [](CanvasMgr& mgr, const char*, bool isEnd, bool mapShown) {
        // Over an open map the end is settled first and the notice follows. Otherwise the map
        // itself is opened, and its walk pays the nodes still due before it settles the end.
        if (isEnd && mapShown) SeabedEvent::SettleEnd();
        EventPanels::Show(mgr, mapShown ? "SeabedNoticePanel" : SeabedPanel::kName);
    };
}

void SeabedModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(SeabedPanel::kName, "FinishGuide", [](BasePanel& panel) {
        // A panel of another type is left alone.
        if (auto* map = dynamic_cast<SeabedPanel*>(&panel)) map->FinishGuide();
    });
}

}  // namespace game
