#include "events/find/FindModule.h"

#include "core/Activity.h"
#include "core/InitialiserRows.h"
#include "events/find/FindEvent.h"
#include "events/find/FindPanel.h"
#include "events/find/FindRegistry.h"
#include "events/find/SeekPanel.h"
#include "hud/EventButtonHandlers.h"
#include "hud/EventRules.h"
#include "hud/EventStage.h"
#include "store/BuyMagnifierPanel.h"
#include "town/TownHooks.h"
#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"
#include "ui/GuideClickTable.h"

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
    stage.AtInstall([] {
        InitialiserRows::Add(Id(Activity::Find), InitialiserRowOf(&EventSchedules::FindData, &PlayerData::FindData)
            .RequiredItem(2, &FindInfo::ItemId, "ItemId").Renew(ForgetRunFinds));
    });
    stage.AtInstall([] {
        FindRegistry::Register();
        AddRows();
    });
    stage.AtScene(&Connect);
}

void FindModule::AddRows() {
    constexpr int kFind = Id(Activity::Find);
    // setUp keeps its slot in the top bar's fixed set-up order; the pending checks start it.
    EventRules::Add({.activity = kFind, .name = "Find", .setUp = 110, .schedule = WindowOf<&EventSchedules::FindData>,
                     .record = FlagsOf<&PlayerData::FindData>, .start = StartKind::Elsewhere, .code = false,
                     .end = EndKind::Payout, .endPopUp = {"FindPanel", "FindPanel"}});
    EventButtonHandlers::Add({.handler = "OnClickedFindBtn", .activity = kFind, .open = OpenPanel<&CanvasMgr::ShowFindPanel>});
    EventOpeners::AddJump(kFind, [](CanvasMgr& m) { m.ShowFindPanel(); });
    // The runner opens a hidden-object scene as the game does: the event's own as its panel's
    // play opens it (the board and the panel put away, the HUD down until the scene closes); any
    // other, as the story's, plainly.
    EventOpeners::AddRunnerOpener(SeekPanel::kName, EventOpeners::NumberOpener([](CanvasMgr& m, int itemId) {
        if (FindEvent::Running() && itemId == FindEvent::Schedule().ItemId) {
            m.ShowFindPanel();
            if (auto* find = dynamic_cast<FindPanel*>(m.GetPanel("FindPanel"))) return find->OnClickedPlayBtn();
        }
        m.ShowSeekPanel(itemId, nullptr);
    }));
    // The scene's second step leaves the overlay be while the scene is not open.
    GuideClickTable::Add(32, {.kind = GuideClick::Kind::Panel, .name = SeekPanel::kName, .operations = {"GuideTwoInit"},
                                  .elseNothing = true});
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
