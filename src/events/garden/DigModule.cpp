/*
 * Plugs both dig events into the game's shared systems in three stages. At install it registers
 * the panels, adds the initialiser rows and the table rows, and connects the order feeds and strip
 * cards. When the HUD is ready it hooks up data set-up and card refreshes, and when the scene is
 * ready it connects order payments and the tutorial. Garden and Search share the same classes and
 * level asset, so most entries come in pairs that differ by activity and names.
 */
#include "events/garden/DigModule.h"

#include <string>

#include "board/BoardEventHooks.h"
#include "board/TaskItemMgr.h"
#include "core/Activity.h"
#include "core/EventFeeds.h"
#include "core/InitialiserRows.h"
#include "core/RecordOf.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/RewardDispatcher.h"
#include "core/UtilTools.h"
#include "events/common/DigOrders.h"
#include "events/common/GuideSteps.h"
#include "events/common/StripCardJoin.h"
#include "events/garden/DigEvent.h"
#include "events/garden/DigPanel.h"
#include "events/garden/DigRegistry.h"
#include "events/garden/DigRow.h"
#include "events/garden/DigTaskItem.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {

namespace {

// Maps tutorial step numbers to the board methods that run them. The same array goes to
// AddGuideSteps at install and to ConnectGuideSteps at scene time, so a step added here reaches
// both.
const GuideStep<DigPanel> kGardenSteps[] = {
    {136, "TwoGuideInit", &DigPanel::TwoGuideInit},
    {137, "ThreeGuideInit", &DigPanel::ThreeGuideInit},
    {140, "SixGuideInit", &DigPanel::SixGuideInit},
};
// Search runs the same three methods as Garden under its own step numbers, so a change to one of
// those methods affects both tutorials.
const GuideStep<DigPanel> kSearchSteps[] = {
    {154, "TwoGuideInit", &DigPanel::TwoGuideInit},
    {155, "ThreeGuideInit", &DigPanel::ThreeGuideInit},
    {158, "SixGuideInit", &DigPanel::SixGuideInit},
};

// Their rows in the shared tables: the top bar's, their buttons', their code jumps, the
// tutorial's, the board's ticking widgets', the shovels a reward pays into Search.
void AddRows() {
    // setUp keeps each its slot in the top bar's fixed set-up order; both count the rows of the
    // one level asset.
    EventRules::Add({.activity = Id(Activity::Garden), .name = "Garden", .setUp = 330,
                     .schedule = WindowOf<&EventSchedules::GardenData>, .record = FlagsOf<&PlayerData::GardenData>,
                     .startPopUp = {"GardenStartPanel", "GardenStartPanel", PanelArg::None, nullptr, "GardenPanel"},
                     .end = EndKind::Payout, .endPopUp = {"GardenEndPanel", "GardenEndPanel"}, .refresh = Refresh::Both,
                     .limitScope = LimitScope::Open, .progress = ProgressOf<&PlayerData::GardenData, &GardenData::Level>,
                     .rows = Id(Activity::Garden)});
    // Search keeps its own schedule and record, but the record has the same type as Garden's,
    // which is why progress is read through GardenData::Level. Its `rows` names Garden on purpose:
    // ConnectInterface sets the row count hook for Garden alone.
    EventRules::Add({.activity = Id(Activity::Search), .name = "Search", .setUp = 380,
                     .schedule = WindowOf<&EventSchedules::SearchData>, .record = FlagsOf<&PlayerData::SearchData>,
                     .startPopUp = {"SearchStartPanel", "SearchStartPanel", PanelArg::None, nullptr, "SearchPanel"},
                     .end = EndKind::Payout, .endPopUp = {"SearchEndPanel", "SearchEndPanel"}, .refresh = Refresh::Both,
                     .limitScope = LimitScope::Open, .progress = ProgressOf<&PlayerData::SearchData, &GardenData::Level>,
                     .rows = Id(Activity::Garden)});
    EventButtonHandlers::Add(
        {.handler = "OnClickedGardenBtn", .activity = Id(Activity::Garden), .open = OpenPanel<&CanvasMgr::ShowGardenPanel>});
    EventButtonHandlers::Add(
        {.handler = "OnClickedSearchBtn", .activity = Id(Activity::Search), .open = OpenPanel<&CanvasMgr::ShowSearchPanel>});
    // Jumps are keyed by activity and open the same boards as the buttons above.
    EventOpeners::AddJump(Id(Activity::Garden), [](CanvasMgr& m) { m.ShowGardenPanel(); });
    EventOpeners::AddJump(Id(Activity::Search), [](CanvasMgr& m) { m.ShowSearchPanel(); });
    AddGuideSteps<DigPanel>("GardenPanel", kGardenSteps);
    AddGuideSteps<DigPanel>("SearchPanel", kSearchSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Garden));
    BoardEventHooks::AddUpdater(Id(Activity::Search));
    // The order cards' badges read the order's candy, which both digs take as tools.
    TaskItemMgr::AddBadge({.node = "GardenItem", .place = 90, .text = TaskItemMgr::Reads("+", &TaskItemInfoExcelItem::Candy)});
    TaskItemMgr::AddBadge({.node = "SearchItem", .place = 110, .text = TaskItemMgr::Reads("+", &TaskItemInfoExcelItem::Candy)});
    // Returns the address of the tool count inside the record it is given, so a Search reward
    // changes that player's count directly.
    RewardDispatcher::AddCounter(CommodityType::Search, [](PlayerData& p) { return &RecordOf(p.SearchData).Count; });
    UtilTools::AddRewardIcon(CommodityType::Search, "icon/search_icon");
}

}  // namespace

void DigModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        DigRegistry::Register();
        // Each initialiser row pairs a schedule with the record of the same event; crossing the
        // two would set up one event's data from the other's dates.
        InitialiserRows::Add(Id(Activity::Garden), InitialiserRowOf(&EventSchedules::GardenData, &PlayerData::GardenData)
            .Prices(2, {1, 13, 9, 3}));
        InitialiserRows::Add(Id(Activity::Search), InitialiserRowOf(&EventSchedules::SearchData, &PlayerData::SearchData)
            .Prices(2, {1, 13, 9, 3}));
        AddRows();
        ConnectRoutes();
    });
    // These wait for later stages because they need a live Interface and CanvasMgr as arguments,
    // which the install step does not receive.
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void DigModule::ConnectRoutes() {
    // The garden's scissors come after the reward chest has the order's card.
    EventFeeds::Add({.activity = Id(Activity::Garden), .place = 80,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.candy; }});
    // The search's candies come after the cake's matches; a PK order feeds them too.
    EventFeeds::Add({.activity = Id(Activity::Search), .place = 100,
                     .amount = [](const EventFeeds::Amounts& a, const PlayerData&) { return a.candy; }});
    // The list of rows ends with a null pointer, so a new dig event in it is picked up here and in
    // the loops below without further code. The prefab path is built from the row's card name, so
    // the asset must carry that same name.
    for (const DigRow* const* r = DigRow::All(); *r; ++r)
        StripCardJoin::Join<DigTaskItem>((*r)->TaskItem(), (*r)->activity, "prefab/" + (*r)->TaskItem());
}

void DigModule::ConnectInterface(Interface& hud) {
    for (const DigRow* const* r = DigRow::All(); *r; ++r) {
        // Copies the row pointer out of the loop so the handlers capture the row itself and not
        // the moving iterator. The handlers run later, so the rows must outlive them.
        const DigRow* row = *r;
        EventHooks::Handlers& events = hud.seams().events.For(row->activity);
        // Draws the layout for the record's level and saves it, so a first data set-up already has
        // a board to show.
        events.firstData = [row] { DigEvent::UpdateData(*row); };
        events.taskItem = [row] { DigEvent::RefreshCardTime(*row); };
    }
    // Both events count the rows of the one level asset.
    hud.seams().events.For(Id(Activity::Garden)).rows = [] { return DigEvent::Rows(); };
}

void DigModule::Connect(CanvasMgr& canvas) {
    DigOrders::Install();
    for (const DigRow* const* r = DigRow::All(); *r; ++r) {
        const DigRow* row = *r;
        // Once an order has paid its tools, the card's count is rewritten. While the main board is
        // hidden the call returns early.
        DigOrders::OnPaid(row->activity, [row] { DigEvent::RefreshCardCount(*row); });
    }
    // Takes the panel names used in AddRows; they must stay equal, or a tutorial step would be
    // listed under one panel and connected to another.
    ConnectGuideSteps<DigPanel>(canvas, "GardenPanel", kGardenSteps);
    ConnectGuideSteps<DigPanel>(canvas, "SearchPanel", kSearchSteps);
}

}  // namespace game
