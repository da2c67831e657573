#include "events/loong/LoongModule.h"

#include "events/loong/LoongPanel.h"
#include "events/loong/LoongRegistry.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/battle/LoongBattleRegistry.h"
#include "events/loong/panels/LoongPanelsRegistry.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "events/loong/props/LoongProps.h"
#include "hud/EventStage.h"
#include "ui/CanvasMgr.h"

namespace game {

void LoongModule::Install(EventStage& stage) {
    stage.AtInstall([] {
        LoongRegistry::Register();
        ConnectBattle();
        ConnectProps();
    });
    stage.AtScene(&Connect);
}

void LoongModule::ConnectBattle() {
    LoongBattleRegistry::Register();
    LoongPanel::Hooks& hooks = LoongPanel::hooks();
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
    hooks.built = [](LoongPanel& panel) { LoongProps::Of(panel).LevelInit(); };
    hooks.closeProps = [](LoongPanel& panel) { LoongProps::Of(panel).LevelClose(); };
    hooks.buff = [](LoongPanel& panel, int kind) { LoongProps::Of(panel).Buff(kind); };
    hooks.reduce = [](LoongPanel& panel, int count, int color, engine::Vec3 world) {
        LoongProps::Of(panel).ReducePrefabCanvas(count, color, world);
    };
    hooks.resume = [battle = hooks.resume](LoongPanel& panel) {
        if (LoongProps::Of(panel).ResumeRetreat()) return;
        if (battle) battle(panel);
    };
}

void LoongModule::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(LoongStartPanel::kName, "GuideTwoInit", [](BasePanel& panel) {
        if (auto* start = dynamic_cast<LoongStartPanel*>(&panel)) start->GuideTwoInit();
    });
}

}  // namespace game
