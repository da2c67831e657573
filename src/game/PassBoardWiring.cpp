/*
 * Ties the Cake, Jigsaw and Maze events to the board, the strip, the HUD and the tutorial by
 * filling callbacks that those parts run later. Connect sets the shared hooks: a producer's tap
 * reaches ProducerOutput, which asks the event's rules for an item and hands a found one to
 * ChestFed. ConnectInterface fills the seams of the one HUD it is given. Player data and tables
 * are looked up when a callback runs, not while connecting.
 */
#include "game/PassBoardWiring.h"

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/pass_boards/cake/CakeConfigs.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "board/CheckerboardPanel.h"
#include "board/PieceTapAction.h"
#include "board/TaskMgr.h"
#include "engine/Random.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "game/GameMgr.h"
#include "ui/NodeLookup.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

bool CakeRunning() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(Id(Activity::Cake));
}

// Without a HUD the answer is false, so ProducerOutput then draws no random number for the event.
bool Running(int activity) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(activity);
}

const GameDataMgr* Tables() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->GetGameDataMgr() : nullptr;
}

// A producer's item reached an event chest: its card counts it and the item flies there.
void ChestFed(int activity, int item, engine::Vec3 position, const GameDataMgr& tables) {
    // The card is refreshed before the checks below, so it updates even when a missing board or
    // item row leaves out the flight.
    if (PassTaskItem* card = PassTaskItem::Find(activity)) card->UpdateProgress();
    CheckerboardPanel* board = CheckerboardPanel::Find();
    const MergeItemInfoExcelItem* row = tables.MergeItemInfoExcelData.GetExcelItem(item);
    if (!board || !row) return;
    // Only Jigsaw is tested and any other activity takes the Maze flight, so a third event fed
    // from here needs its own branch.
    if (activity == Id(Activity::Jigsaw)) board->JigsawAnimation(position, row->Icon);
    else board->MazeAnimation(position, row->Icon);
}

// Each energy-paid output of a main-board producer may drop a Jigsaw or Maze item.
void ProducerOutput(engine::Vec3 position) {
    const GameDataMgr* tables = Tables();
    if (!tables) return;
    const bool boost = Player().IsOutputLevelIncreased;
    if (Running(Id(Activity::Maze))) {
        // Both numbers are drawn into locals first, because C++ does not fix the order in which a
        // call's arguments are evaluated.
        const float r = engine::Random::Value();
        const float s = engine::Random::Value();
        // An item of 0 means that nothing dropped: the condition is false and neither card nor
        // flight is touched.
        if (const int item = MazeRules::UpdateMazeChestData(RecordOf(Player().MazeData), *tables, true, boost, r, s))
            ChestFed(Id(Activity::Maze), item, position, *tables);
    }
    // Tested apart from Maze, not as an else: with both events running, one tap can feed both
    // chests.
    if (Running(Id(Activity::Jigsaw))) {
        const float r = engine::Random::Value();
        if (const int item = JigsawRules::UpdateJigsawChestData(RecordOf(Player().JigsawData), *tables, true, boost, r))
            ChestFed(Id(Activity::Jigsaw), item, position, *tables);
    }
}

}  // namespace

void PassBoardWiring::Connect() {
    // Jigsaw and Maze: the producers' hook, the strip's cards.
    PieceTapHooks& tap = PieceTapAction::InstalledHooks();
    // The hook set earlier is copied into before and runs first, so this adds to it. Each run of
    // Connect wraps one more layer, and two layers would roll twice for one tap.
    tap.toolTapEvents = [before = tap.toolTapEvents](int cost, engine::Vec3 position) {
        if (before) before(cost, position);
        ProducerOutput(position);
    };
    TaskStripHooks& strip = TaskMgr::InstalledHooks();
    strip.widgetsInit = [before = strip.widgetsInit] {
        if (before) before();
        PassTaskItem::InitAll();
    };
    // This one replaces what was set. CakeRunning is asked at each call, so an event that starts
    // or ends later is noticed without connecting again.
    UtilTools::getInstance().eventFeeds.UpdateCakeMatchData = [](int count) {
        CakeRules::UpdateCakeMatchData(RecordOf(Player().CakeData), count, CakeRunning());
    };
}

void PassBoardWiring::ConnectInterface(Interface& hud) {
    hud.seams().events.UpdateCakeData = [] {
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
        if (!tables) {
            engine::Log::Error("PassBoardWiring: no tables; the Cake board is not laid out");
            return;
        }
        CakeRules::UpdateCakeData(RecordOf(Player().CakeData), CakeConfigs::Shipped(), *tables);
    };
    // Jigsaw and Maze: their first boards, the Maze button's way to the pass panel, and the
    // album button that the Maze waits for, shown once the downloads are done.
    hud.seams().events.UpdateJigsawData = [] {
        if (const GameDataMgr* tables = Tables())
            JigsawRules::UpdateJigsawData(RecordOf(Player().JigsawData), JigsawRules::Shipped(), *tables);
        else engine::Log::Error("PassBoardWiring: no tables; the Jigsaw board is not laid out");
    };
    hud.seams().events.UpdateMazeData = [] {
        MazeRules::UpdateMazeData(RecordOf(Player().MazeData), MazeConfigs::Shipped(),
                                  [](const std::vector<CommodityItem>& rewards) { UtilTools::getInstance().GetRewardList(rewards); });
    };
    hud.seams().events.MazeBoards = [] { return MazeRules::Levels(MazeConfigs::Shipped()); };
    // The lambdas can outlive the HUD, so they hold a handle and do nothing once it gives null.
    const engine::Handle<Interface> held = hud.handle<Interface>();
    hud.seams().updateIllustrated = [held](bool show) {
        if (Interface* bar = held.get()) NodeLookup::Show(bar->IllustratedBtn, show);
    };
    if (GameMgr* director = GameMgr::getInstance())
        director->updateIllustrated = [held](bool show) {
            // Calls whatever the HUD's seam holds at that moment, so a later change of the seam
            // reaches the director too.
            Interface* bar = held.get();
            if (bar && bar->seams().updateIllustrated) bar->seams().updateIllustrated(show);
        };
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // Only the tutorial steps need the canvas; the seams above are already filled when it is
    // absent.
    if (!mgr) return;
    mgr->guideHooks().SetPanelOperation("JigsawPanel", "ThreeGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<JigsawPanel*>(&panel)) board->ThreeGuideInit();
    });
    mgr->guideHooks().SetPanelOperation("MazePanel", "FourGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<MazePanel*>(&panel)) board->FourGuideInit();
    });
}

}  // namespace game
