/*
 * Connects the jigsaw event to the rest of the game. Install queues the row registration and
 * Connect for the stage's install step, and ConnectInterface for the HUD step. After that the
 * hooks do the work: a producer tap may feed a piece into the event's chest, and the first-data
 * hook lays out the board.
 */
#include "events/pass_boards/jigsaw/JigsawModule.h"

#include "core/Activity.h"
#include "board/BoardEventHooks.h"
#include "board/PieceTapAction.h"
#include "core/GameDataMgr.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/common/EventRunning.h"
#include "events/common/GuideSteps.h"
#include "events/pass_boards/cards/PassChestFeed.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/jigsaw/JigsawRows.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

constexpr int kChestItem = 1743;  // the chest a new edition's two slots start with

// Each energy-paid output of a main-board producer may drop a Jigsaw piece.
void ProducerOutput(engine::Vec3 position) {
    // Both checks come before the random draw, so no draw is made while the event is off or the
    // tables are missing.
    const GameDataMgr* tables = EventTables();
    if (!tables || !EventRunning(Id(Activity::Jigsaw))) return;
    const float r = engine::Random::Value();
    // The literal true stands for the running check already made above. A result of 0 means no
    // drop, and PassChestFed is then skipped.
    if (const int item = JigsawRules::UpdateJigsawChestData(RecordOf(Player().JigsawData), *tables, true,
                                                            Player().IsOutputLevelIncreased, r))
        PassChestFed(Id(Activity::Jigsaw), item, position, *tables);
}

// Step 168 is the one TwoGuideInit shows, and ThreeGuideInit opens 169. The number has to stay
// equal to GuideSteps[1] in JigsawPanel::Settings. AddRows and ConnectInterface share this table.
const GuideStep<JigsawPanel> kGuideSteps[] = {{168, "ThreeGuideInit", &JigsawPanel::ThreeGuideInit}};

// Its rows in the shared tables: the top bar's, its button's, its board's layer and code jump,
// the tutorial's, the board's ticking widgets'.
void AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order.
    EventRules::Add({.activity = Id(Activity::Jigsaw), .name = "Jigsaw", .setUp = 400, .schedule = WindowOf<&EventSchedules::JigsawData>,
                     .record = FlagsOf<&PlayerData::JigsawData>,
                     .startPopUp = {"JigsawStartPanel", "JigsawStartPanel", PanelArg::True, nullptr, "JigsawPanel"},
                     .end = EndKind::Payout, .endPopUp = {"JigsawRewardPanel", "JigsawRewardPanel"}});
    EventButtonHandlers::Add(
        {.handler = "OnClickedJigsawBtn", .activity = Id(Activity::Jigsaw), .open = OpenPanel<&CanvasMgr::ShowJigsawPanel>});
    EventOpeners::Add({.panel = "JigsawPanel", .layer = EventOpeners::Layer::Bottom});
    EventOpeners::AddJump(Id(Activity::Jigsaw), [](CanvasMgr& m) { m.ShowJigsawPanel(); });
    AddGuideSteps<JigsawPanel>("JigsawPanel", kGuideSteps);
    BoardEventHooks::AddUpdater(Id(Activity::Jigsaw));
}

}  // namespace

void JigsawModule::Install(EventStage& stage) {
    stage.AtInstall(&JigsawRows::Register);
    stage.AtInstall([] {
        // The event keeps its progress in a CakeData record, so the renewal works on that type; it
        // puts the same chest item in both slots.
        InitialiserRows::Add(Id(Activity::Jigsaw), InitialiserRowOf(&EventSchedules::JigsawData, &PlayerData::JigsawData)
            .Prices(2, {1, 13, 9, 3, 1, 13, 9, 3})
            .Renew([](CakeData& f, const CakeInfo&, const EntryRead&) { f.Chest = {kChestItem, kChestItem}; }));
    });
    stage.AtInstall(&AddRows);
    stage.AtInstall(&Connect);
    stage.AtHud(&ConnectInterface);
}

void JigsawModule::Connect() {
    PieceTapAction::InstalledHooks().For(Id(Activity::Jigsaw)).toolTap = [](int, engine::Vec3 position) {
        ProducerOutput(position);
    };
}

void JigsawModule::ConnectInterface(Interface& hud) {
    // The tables are looked up when the hook runs, not when it is set, so they need not be loaded
    // yet at this point.
    hud.seams().events.For(Id(Activity::Jigsaw)).firstData = [] {
        if (const GameDataMgr* tables = EventTables())
            JigsawRules::UpdateJigsawData(RecordOf(Player().JigsawData), JigsawRules::Shipped(), *tables);
        else engine::Log::Error("JigsawModule: no tables; the Jigsaw board is not laid out");
    };
    CanvasMgr* mgr = CanvasMgr::getInstance();
    // The first-data hook is already set by now, so without a canvas only the guide connection is
    // left out.
    if (!mgr) return;
    ConnectGuideSteps<JigsawPanel>(*mgr, "JigsawPanel", kGuideSteps);
}

}  // namespace game
