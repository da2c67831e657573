/*
 * Plugs the Loong event into the game's shared tables and its battle and props into the board.
 * Install queues two stages: the first registers classes, rows and hooks, the second attaches the
 * guide steps once there is a canvas. The board knows battle and props only through
 * LoongPanel::hooks(), a table shared by all its panels, so each hook finds the right object from
 * the panel it is passed.
 */
#include "events/loong/LoongModule.h"

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "core/InitialiserRows.h"
#include "events/common/GuideSteps.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/LoongRegistry.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/battle/LoongBattleRegistry.h"
#include "events/loong/panels/LoongPanelsRegistry.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "events/loong/props/LoongProps.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {
namespace {

// A new edition keeps the props the player holds.
void KeepProps(const LoongData& old, LoongData& fresh, const EntryRead&) {
    // Held counts overwrite the fresh ones slot by slot. With 4 old slots and 3 fresh, three are
    // overwritten and the fourth is appended; with fewer old slots than fresh, the extra fresh
    // ones keep their starting values.
    for (size_t i = 0; i < old.Prop.size(); ++i) {
        if (i < fresh.Prop.size()) fresh.Prop[i] = old.Prop[i];
        else fresh.Prop.push_back(old.Prop[i]);
    }
}

// AddRows and Connect both use this one array, so the registered steps and the ones attached to
// the canvas stay the same.
const GuideStep<LoongStartPanel> kGuideSteps[] = {{234, "GuideTwoInit", &LoongStartPanel::GuideTwoInit}};

}  // namespace

void LoongModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        LoongRegistry::Register();
        InitialiserRows::Add(Id(Activity::Loong), InitialiserRowOf(&EventSchedules::LoongData, &PlayerData::LoongData)
            .Kept().NeverRunning().Prices(2, {1, 2, 3}).Carry(KeepProps));
        AddRows();
        // Must run before ConnectProps, which wraps the resume hook set here. In the other order
        // this call would overwrite the wrapper and a waiting retreat would not get its turn.
        ConnectBattle();
        ConnectProps();
    });
    // Guide steps need a CanvasMgr, which the install stage is not given.
    stage.AtScene(&Connect);
}

// The event's panels come from its own bundle; the start panel has a tutorial step, the HUD a button.
void LoongModule::AddRows() {
    // setUp keeps its slot in the top bar's fixed set-up order; past its last level the button
    // goes.
    EventRules::Add({.activity = Id(Activity::Loong), .name = "Loong", .setUp = 490, .schedule = WindowOf<&EventSchedules::LoongData>,
                     .record = FlagsOf<&PlayerData::LoongData>, .end = EndKind::Silent, .limitScope = LimitScope::Everything,
                     .progress = ProgressOf<&PlayerData::LoongData, &LoongData::Level>, .limit = ConfigMgr::LoongMaxLevel + 1,
                     .bundle = AssetBundleType::Loong});
    for (const char* panel : {"LoongPanel", "LoongStartPanel", "LoongPickPanel", "LoongLifePanel", "LoongFinishPanel"})
        EventOpeners::Add({.panel = panel, .layer = EventOpeners::Layer::Bundle});
    AddGuideSteps<LoongStartPanel>(LoongStartPanel::kName, kGuideSteps);
    // The button opens the start panel, not the board; the board is entered from there through
    // LoongEvent::Play, which charges the life.
    EventButtonHandlers::Add(
        {.handler = "OnClickedLoongBtn", .activity = Id(Activity::Loong), .open = OpenPanel<&CanvasMgr::ShowLoongStartPanel>});
}

void LoongModule::ConnectBattle() {
    LoongBattleRegistry::Register();
    LoongPanel::Hooks& hooks = LoongPanel::hooks();
    // The hooks capture nothing, so one assignment serves whichever panel is open later.
    hooks.start = [](LoongPanel& panel) { LoongBattle::Of(panel).Begin(); };
    hooks.turret = [](LoongPanel& panel, int color, int code, int index) { LoongBattle::Of(panel).CreateTurret(color, code, index); };
    hooks.pause = [](LoongPanel& panel) { LoongBattle::Of(panel).Pause(); };
    hooks.resume = [](LoongPanel& panel) { LoongBattle::Of(panel).Resume(); };
    hooks.guide = [](LoongPanel& panel) { LoongBattle::Of(panel).PieceCheckGuide(); };
    hooks.close = [](LoongPanel& panel) { LoongBattle::Of(panel).ClosePanel(); };
    hooks.pauseBtn = [](LoongPanel& panel) { LoongBattle::Of(panel).OnClickedPauseBtn(); };
}

void LoongModule::ConnectProps() {
    LoongPanelsRegistry::Register();
    LoongPanel::Hooks& hooks = LoongPanel::hooks();
    // Called at the end of LoongPanel::NodeInit, when the pieces, map and turret slots are already
    // in place.
    hooks.built = [](LoongPanel& panel) { LoongProps::Of(panel).LevelInit(); };
    hooks.closeProps = [](LoongPanel& panel) { LoongProps::Of(panel).LevelClose(); };
    hooks.buff = [](LoongPanel& panel, int kind) { LoongProps::Of(panel).Buff(kind); };
    hooks.reduce = [](LoongPanel& panel, int count, int color, engine::Vec3 world) {
        LoongProps::Of(panel).ReducePrefabCanvas(count, color, world);
    };
    // Keeps a copy of the battle's resume and puts the props in front of it. When ResumeRetreat
    // returns true the battle's own resume is skipped; otherwise it runs as before, if there was
    // one.
    hooks.resume = [battle = hooks.resume](LoongPanel& panel) {
        if (LoongProps::Of(panel).ResumeRetreat()) return;
        if (battle) battle(panel);
    };
}

void LoongModule::Connect(CanvasMgr& canvas) {
    ConnectGuideSteps<LoongStartPanel>(canvas, LoongStartPanel::kName, kGuideSteps);
}

}  // namespace game
