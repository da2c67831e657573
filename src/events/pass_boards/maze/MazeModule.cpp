#include "events/pass_boards/maze/MazeModule.h"

#include "core/Activity.h"
#include "board/PieceTapAction.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/maze/MazeRows.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Each energy-paid output of a main-board producer may drop a Maze item.
void ProducerOutput(engine::Vec3 position) {
    const GameDataMgr* tables = EventTables();
    if (!tables || !EventRunning(Id(Activity::Maze))) return;
    const float r = engine::Random::Value();
    const float s = engine::Random::Value();
    if (const int item = MazeRules::UpdateMazeChestData(RecordOf(Player().MazeData), *tables, true,
                                                        Player().IsOutputLevelIncreased, r, s))
        PassChestFed(Id(Activity::Maze), item, position, *tables);
}

}  // namespace

void MazeModule::Install(EventStage& stage) {
    stage.AtInstall(&MazeRows::Register);
    stage.AtInstall(&Connect);
    stage.AtHud(&ConnectInterface);
}

void MazeModule::Connect() {
    PieceTapAction::InstalledHooks().For(Id(Activity::Maze)).toolTap = [](int, engine::Vec3 position) {
        ProducerOutput(position);
    };
}

void MazeModule::ConnectInterface(Interface& hud) {
    EventHooks::Handlers& hooks = hud.seams().events.For(Id(Activity::Maze));
    hooks.firstData = [] {
        MazeRules::UpdateMazeData(RecordOf(Player().MazeData), MazeConfigs::Shipped(),
                                  [](const std::vector<CommodityItem>& rewards) { UtilTools::getInstance().GetRewardList(rewards); });
    };
    hooks.boards = [] { return MazeRules::Levels(MazeConfigs::Shipped()); };
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr) return;
    mgr->guideHooks().SetPanelOperation("MazePanel", "FourGuideInit", [](BasePanel& panel) {
        if (auto* board = dynamic_cast<MazePanel*>(&panel)) board->FourGuideInit();
    });
}

}  // namespace game
