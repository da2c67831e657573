/*
 * Registers the Loong panels, points the board's shared hooks at the props belonging to each
 * panel, and in the overload gives the guide a way to start a step on the start panel.
 */
#include "game/LoongPropsWiring.h"

#include "events/loong/LoongPanel.h"
#include "events/loong/panels/LoongPanelsRegistry.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "events/loong/props/LoongProps.h"
#include "ui/CanvasMgr.h"

namespace game {

void LoongPropsWiring::Connect() {
    LoongPanelsRegistry::Register();
    LoongPanel::Hooks& hooks = LoongPanel::hooks();
    hooks.built = [](LoongPanel& panel) { LoongProps::Of(panel).LevelInit(); };
    hooks.closeProps = [](LoongPanel& panel) { LoongProps::Of(panel).LevelClose(); };
    hooks.buff = [](LoongPanel& panel, int kind) { LoongProps::Of(panel).Buff(kind); };
    hooks.reduce = [](LoongPanel& panel, int count, int color, engine::Vec3 world) {
        LoongProps::Of(panel).ReducePrefabCanvas(count, color, world);
    };
    // Keeps the hook already installed and calls it after the props, unless ResumeRetreat returns
    // true and ends the resume there. Connecting twice would wrap this wrapper again.
    hooks.resume = [battle = hooks.resume](LoongPanel& panel) {
        if (LoongProps::Of(panel).ResumeRetreat()) return;
        if (battle) battle(panel);
    };
}

void LoongPropsWiring::Connect(CanvasMgr& canvas) {
    canvas.guideHooks().SetPanelOperation(LoongStartPanel::kName, "GuideTwoInit", [](BasePanel& panel) {
        // A panel of another type is ignored.
        if (auto* start = dynamic_cast<LoongStartPanel*>(&panel)) start->GuideTwoInit();
    });
}

}  // namespace game
