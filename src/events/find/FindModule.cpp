#include "events/find/FindModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/find/FindEvent.h"
#include "events/find/FindRegistry.h"
#include "events/find/SeekPanel.h"
#include "hud/EventStage.h"
#include "store/BuyMagnifierPanel.h"
#include "town/TownHooks.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr int kStorySeekScene = 6001;  // the first mission's hidden-object scene

// A new run forgets its scenes' finds, but the story's scene keeps its progress.
void ForgetRunFinds(FindData&, const FindInfo&, const EntryRead& e) {
    std::erase_if(e.player.SeekItemData, [](const SeekItemData& d) { return d.ItemId != kStorySeekScene; });
}

SeekPanel* OpenScene(CanvasMgr* mgr) {
    if (!mgr || !mgr->IsPanelActive(SeekPanel::kName)) return nullptr;
    return dynamic_cast<SeekPanel*>(mgr->GetPanel(SeekPanel::kName));
}

}  // namespace

void FindModule::Install(EventStage& stage) {
    stage.AtInstall(&FindRegistry::Register);
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Find), InitialiserRowOf(&EventSchedules::FindData, &PlayerData::FindData)
            .RequiredItem(2, &FindInfo::ItemId, "ItemId").Renew(ForgetRunFinds));
    });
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
