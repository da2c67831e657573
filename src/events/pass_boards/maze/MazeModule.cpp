/*
 * Connects the maze event to the rest of the game. Install queues the table rows and the tap hook
 * for the install stage, and the interface hooks for the HUD stage. From then on a tool tap can
 * drop a find into the maze chest, and the event button compares the player's level with the board
 * count that ConnectInterface supplies. The panel and the first-data hook both lay a level through
 * MazeRules::UpdateMazeData.
 */
#include "events/pass_boards/maze/MazeModule.h"

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/PieceTapAction.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/common/GuideSteps.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/maze/MazeRows.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/HookCall.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// Each energy-paid output of a main-board producer may drop a Maze item.
void ProducerOutput(engine::Vec3 position) {
    // Without tables or a running event it leaves before drawing, so no random values are used up.
    const GameDataMgr* tables = EventTables();
    if (!tables || !EventRunning(Id(Activity::Maze))) return;
    // Two independent draws are passed on, and the running flag can be a plain true because it was
    // checked above.
    const float r = engine::Random::Value();
    const float s = engine::Random::Value();
    // An item of 0 means nothing was found, and the chest feed is then skipped.
    if (const int item = MazeRules::UpdateMazeChestData(RecordOf(Player().MazeData), *tables, true,
                                                        Player().IsOutputLevelIncreased, r, s))
        PassChestFed(Id(Activity::Maze), item, position, *tables);
}

// Ties guide step 144 to FourGuideInit, which shows row 145. The numbers follow kGuideStart in
// MazePanel.cpp, so the two must move together.
const GuideStep<MazePanel> kGuideSteps[] = {{144, "FourGuideInit", &MazePanel::FourGuideInit}};

// The button opens the board while boards are left, else the pass panel.
void OpenFromButton(Interface& hud, CanvasMgr& mgr) {
    // Level counts finished boards from 0: with three boards, levels 0 to 2 open the maze and
    // level 3 opens the pass panel.
    if (RecordOf(Player().MazeData).Level < CallHook(hud.seams().events.Of(Id(Activity::Maze)).boards)) mgr.ShowMazePanel();
    else mgr.ShowMazePassPanel();
}

// Its rows in the shared tables: the top bar's, its button's, its board's layer and code jump,
// the tutorial's, the board's ticking widgets'.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; it waits for the album.
    EventRules::Add({.activity = Id(Activity::Maze), .name = "Maze", .setUp = 340, .schedule = WindowOf<&EventSchedules::MazeData>,
                     .record = FlagsOf<&PlayerData::MazeData>, .startPopUp = {"MazePanel", "MazePanel"}, .end = EndKind::Payout,
                     .endPopUp = {"MazeRewardPanel", "MazeRewardPanel"}, .wait = Wait::Album});
    EventButtonHandlers::Add({.handler = "OnClickedMazeBtn", .activity = Id(Activity::Maze), .open = OpenFromButton});
    EventOpeners::Add({.panel = "MazePanel", .layer = EventOpeners::Layer::Bottom});
    EventOpeners::AddJump(Id(Activity::Maze), [](CanvasMgr& m) { m.ShowMazePanel(); });
    // The same step table is passed again in ConnectInterface, together with the live canvas
    // manager.
    AddGuideSteps<MazePanel>("MazePanel", kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Maze));
}

}  // namespace

// Install only queues the work; the stage decides when each callback runs.
void MazeModule::Install(EventStage& stage) {
    stage.AtInstall(&MazeRows::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Maze), InitialiserRowOf(&EventSchedules::MazeData, &PlayerData::MazeData)
            .Prices(2, {1, 13, 1, 13, 9, 3}));
    });
    stage.AtInstall(&AddRows);
    stage.AtInstall(&Connect);
    stage.AtHud(&ConnectInterface);
}

void MazeModule::Connect() {
    // The hook's first argument is not used; only the position matters, as the place the find
    // comes from.
    PieceTapAction::InstalledHooks().For(Id(Activity::Maze)).toolTap = [](int, engine::Vec3 position) {
        ProducerOutput(position);
    };
}

void MazeModule::ConnectInterface(Interface& hud) {
    // Both hooks are set before the canvas manager is checked, so they exist even when there is no
    // manager and the guide steps are left out.
    EventHooks::Handlers& hooks = hud.seams().events.For(Id(Activity::Maze));
    // Lays the first level through the same rule as MazePanel::Seed, with the same way of paying
    // rewards.
    hooks.firstData = [] {
        MazeRules::UpdateMazeData(RecordOf(Player().MazeData), MazeConfigs::Shipped(),
                                  [](const std::vector<CommodityItem>& rewards) { UtilTools::getInstance().GetRewardList(rewards); });
    };
    // OpenFromButton reads this count to choose between the board and the pass panel.
    hooks.boards = [] { return MazeRules::Levels(MazeConfigs::Shipped()); };
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    ConnectGuideSteps<MazePanel>(*mgr, "MazePanel", kGuideSteps);
}

}  // namespace game
