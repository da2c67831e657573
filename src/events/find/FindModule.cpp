#include "events/find/FindModule.h"

#include "events/find/FindEvent.h"
#include "events/find/FindRegistry.h"
#include "events/find/SeekPanel.h"
#include "hud/EventStage.h"
#include "store/BuyMagnifierPanel.h"
#include "town/TownHooks.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

SeekPanel* OpenScene(CanvasMgr* mgr) {
    if (!mgr || !mgr->IsPanelActive(SeekPanel::kName)) return nullptr;
    return dynamic_cast<SeekPanel*>(mgr->GetPanel(SeekPanel::kName));
}

}  // namespace

void FindModule::Install(EventStage& stage) {
    stage.AtInstall(&FindRegistry::Register);
    stage.AtScene(&Connect);
}

void FindModule::Connect(CanvasMgr& canvas) {
    const engine::Handle<CanvasMgr> held = canvas.handle<CanvasMgr>();
    TownHooks& town = TownHooks::Get();
    town.isSeekPanelOpen = [held] { return OpenScene(held.get()) != nullptr; };
    town.seekSetCameraRange = [held] {
        if (SeekPanel* scene = OpenScene(held.get())) scene->SetCameraRange(false);
    };
    BuyMagnifierPanel::SeekBtnInit() = [held] {
        if (CanvasMgr* mgr = held.get())
            if (auto* scene = dynamic_cast<SeekPanel*>(mgr->GetPanel(SeekPanel::kName))) scene->SeekBtnInit();
    };
    canvas.SetPendingCheck("CheckFind", [held] {
        if (CanvasMgr* mgr = held.get()) FindEvent::CheckFind(*mgr);
    });
    canvas.guideHooks().SetPanelOperation(SeekPanel::kName, "GuideTwoInit", [](BasePanel& panel) {
        if (auto* scene = dynamic_cast<SeekPanel*>(&panel)) scene->GuideTwoInit();
    });
}

}  // namespace game
