/*
 * Drives a story mission from booking to its end: the Begin steps, the building work, the Finish
 * steps and the closing. MissionPlotBegin stores the plot id on the director, books the mission
 * and covers the screen, after which StartStep loads the plot prefab. PlotExecuteType records the
 * phase and decides what MissionMissionNext does, so it must be set before control passes to a
 * phase. A phase with nothing to play passes straight on to the next. Plots may be switched off or
 * missing, and the booking and the building still take place. Callbacks hold handles, so they do
 * nothing once the component is gone.
 */
#include "story/MissionFlow.h"

#include <map>
#include <string>

#include "core/GameDataMgr.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "hud/Interface.h"
#include "net/NetworkMgr.h"
#include "net/PlatfromMgr.h"
#include "story/CanvasPlotMode.h"
#include "story/MissionPlotEdit.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/CharacterConfigs.h"
#include "town/RoleBase.h"
#include "town/RoleMgr.h"
#include "town/SceneMgr.h"
#include "town/TownHooks.h"
#include "ui/CanvasMgr.h"
#include "ui/RewardFlights.h"

namespace game {
namespace {

std::string PlotPath(int id) { return "plot/" + std::to_string(id); }

// The intro and the event plots run as stories but leave the mission record, gold and rewards
// alone.
bool Books(int id) { return id != MissionFlow::kIntroMission && id < MissionFlow::kFirstEventPlot; }

// Gold, experience and chests of a booked mission; through the top bar when it is there.
void PayMission(const MissionInfoExcelItem& row) {
    PlayerData& player = Player();
    if (Interface* hud = Interface::getInstance()) {
        // The price is negated for the HUD: a CostStar of 3 is passed as -3, matching the
        // subtraction in the branch without a HUD.
        hud->ChangeGold(-row.CostStar, false, false, false, true);
        hud->ChangeExp(row.Exp);
    } else {
        player.Gold -= row.CostStar;
        player.Exp += row.Exp;
    }
    for (int id : row.RewardId) UtilTools::getInstance().AddChest(id);
}

void ConnectDialogue(CanvasMgr& canvas) {
    DialogueHooks& hooks = canvas.dialogueHooks();
    hooks.roleNameRow = [](CharacterType type) -> std::optional<int> {
        const RoleMgr* roles = RoleMgr::getInstance();
        // The role manager's loaded table takes precedence; the shipped one serves while there is
        // no manager or it has no table.
        const CharacterConfigs& configs = roles && roles->RoleData ? *roles->RoleData : CharacterConfigs::Shipped();
        const CharacterItemConfigs* row = configs.Find(type);
        if (!row) return std::nullopt;
        return row->Name;
    };
    hooks.roleDialogue = [](CharacterType type) {
        if (RoleMgr* roles = RoleMgr::getInstance()) roles->RoleDialogue(type);
    };
    hooks.hideAllDialogue = [] {
        if (RoleMgr* roles = RoleMgr::getInstance()) roles->HideAllDialogue();
    };
    hooks.missionEditPanelMaskStatus = [&canvas](bool on) { CanvasPlotMode(canvas).SetMissionEditPanelMaskStatus(on); };
    // Step 0, at the end of the first mission, points at the top bar's play button.
    if (!canvas.guideHooks().playButton)
        canvas.guideHooks().playButton = []() -> engine::Node* {
            const Interface* hud = Interface::getInstance();
            return hud ? hud->PlayBtn : nullptr;
        };
}

}  // namespace

// Can be called again: an existing component is reused and the hooks are simply assigned anew. The
// dialogue hooks are connected only if the director already has its panel manager at this point.
MissionFlow* MissionFlow::Install(GameMgr& director) {
    MissionFlow* flow = director.node()->GetComponent<MissionFlow>();
    if (!flow) flow = director.node()->AddComponent<MissionFlow>();
    auto self = flow->handle<MissionFlow>();
    director.missionPlotBegin = [self](int id) {
        if (self) self->MissionPlotBegin(id);
    };
    TownHooks& town = TownHooks::Get();
    town.missionPlotFinish = [self] {
        if (self) self->MissionPlotFinish();
    };
    town.setMissionEditPanelMaskStatus = [](bool on) {
        if (CanvasMgr* canvas = CanvasPlotMode::SceneCanvas()) CanvasPlotMode(*canvas).SetMissionEditPanelMaskStatus(on);
    };
    town.plotBuildItems = &MissionFlow::PlotBuildItems;
    if (director.canvasMgr) ConnectDialogue(*director.canvasMgr);
    return flow;
}

MissionFlow* MissionFlow::Of() { return GameMgr::getInstance()->node()->GetComponent<MissionFlow>(); }

GameMgr& MissionFlow::Director() const { return *GameMgr::getInstance(); }

CanvasMgr* MissionFlow::Canvas() const { return Director().canvasMgr; }

MissionPlotEdit* MissionFlow::Plot() const { return plot_.get(); }

// Keeps the handle and the director's plot node in step; null clears both.
void MissionFlow::SetPlot(MissionPlotEdit* plot) {
    plot_ = plot ? plot->handle<MissionPlotEdit>() : engine::Handle<MissionPlotEdit>();
    Director().SetPlotTransfrom(plot ? plot->node() : nullptr);
}

const MissionInfoExcelItem* MissionFlow::MissionRow(int id) const {
    const GameDataMgr* tables = Director().gameDataMgr;
    return tables ? tables->MissionInfoExcelData.GetExcelItem(id) : nullptr;
}

// Plots count as on while the player has no settings record.
bool MissionFlow::PlotsOn() const {
    const auto& settings = Player().SettingData;
    return !settings || settings->Plot;
}

// Reads the ids from the prefab itself, without placing it in the scene. Begin's builds come
// before Finish's, and an item animated in several steps appears several times. A missing prefab
// or plot component gives an empty list.
std::vector<int> MissionFlow::PlotBuildItems(int itemId) {
    std::vector<int> ids;
    const auto tmpl = engine::Resources::Exists(PlotPath(itemId)) ? engine::Resources::LoadPrefab(PlotPath(itemId)) : nullptr;
    const MissionPlotEdit* plot = tmpl ? tmpl->GetComponent<MissionPlotEdit>() : nullptr;
    if (!plot) return ids;
    for (const auto* list : {&plot->Begin, &plot->Finish})
        for (const PlotEdit& step : *list)
            if (step.IsBuild)
                for (const PlotBuildAnimationEdit& build : step.Build) ids.push_back(build.ItemId);
    return ids;
}

void MissionFlow::MissionPlotBegin(int itemId) {
    GameMgr& director = Director();
    // Comes first because the booking and PlotInit below both read the id from the director.
    director.PlotItemId = itemId;
    director.IsPlot = false;
    if (CanvasMgr* canvas = Canvas()) CanvasPlotMode(*canvas).MissionBegin();
    if (RoleMgr* roles = RoleMgr::getInstance()) roles->PlotPlayBegin();
    MissionCompleteSaveData();
    auto self = handle<MissionFlow>();
    // StartStep waits for this callback, which comes once the overlay has covered the screen, or
    // directly when there is nothing to cover it with.
    PlotInit([self] {
        if (self) self->StartStep();
    });
}

// Booking is one step: the record, the price and the rewards change together and are saved
// once, so that neither a crash nor a repeated call books without paying or pays twice.
void MissionFlow::MissionCompleteSaveData() {
    const int id = Director().PlotItemId;
    if (!Books(id)) return;
    MissionData& mission = RecordOf(Player().MissionData);
    // The record's own mission is booked, while the build item below goes by the plot id. With
    // MissionId 6005 the list gains 6005, the record moves to 6006, and price and rewards come
    // from row 6005.
    const int m = mission.MissionId;
    mission.CompleteList.push_back(m);
    mission.MissionId = m + 1;
    PlatfromMgr::getInstance()->SendUmengEvent(std::to_string(m));
    UtilTools::SaveSkinBuildItemData(id, 1);
    if (const MissionInfoExcelItem* row = MissionRow(m)) PayMission(*row);
    else engine::Log::Error("MissionFlow: no mission row ", m, "; it is booked without price or rewards");
    PlayerDataManager::Save();
}

void MissionFlow::PlotInit(Callback call) {
    CanvasMgr* canvas = Canvas();
    const int id = Director().PlotItemId;
    SceneMgr* scene = SceneMgr::getInstance();
    if (!canvas) {
        engine::Log::Error("MissionFlow: no panel manager; the story goes on uncovered");
        if (scene) scene->PlotPlayBegin(id);
        if (call) call();
        return;
    }
    const CanvasPlotMode screen(*canvas);
    // The first mission is the exception: its hidden-object scene comes before the overlay, so the
    // screen enters plot mode and any open overlay is closed first.
    if (id != kFirstMission) {
        screen.ShowMissionEditPanel(id, std::move(call));
        if (scene) scene->PlotPlayBegin(id);
        screen.PlotPlayBegin();
        return;
    }
    if (scene) scene->PlotPlayBegin(id);
    screen.PlotPlayBegin();
    screen.CloseMissionEditPanel();
    PlotExecuteType = OrderType::Begin;
    engine::Handle<CanvasMgr> mgr = canvas->handle<CanvasMgr>();
    // Runs when the scene closes: the energy icons take off, and only then does the overlay open
    // and receive `call`, which leads to StartStep.
    screen.ShowSeekPanel(id, [mgr, id, call = std::move(call)] {
        if (!mgr) return;
        if (auto* flights = mgr->node()->GetComponent<RewardFlights>())
            flights->IconBezier({0, 0, 0}, kEnergyIcon, kSeekEnergy, nullptr, 0, nullptr);
        CanvasPlotMode(*mgr).ShowMissionEditPanel(id, call);
    });
}

// Stores the view as it was before the plot moves the camera, which is why StartStep calls it
// before creating the plot. Without a main camera the director keeps its former values.
void MissionFlow::SetCameraInfo() {
    GameMgr& director = Director();
    const CameraMgr* camera = CameraMgr::getInstance();
    if (!camera || !camera->MainCamera) return;
    director.CameraPosition = camera->MainCamera->node()->localPosition();
    director.CameraSize = camera->BackMainCameraOrthoSize();
}

void MissionFlow::StartStep() {
    GameMgr& director = Director();
    // Stays true unless a Begin list is found below, so disabled plots, a missing prefab and an
    // empty list all leave it set.
    director.IsStartBlack = true;
    PlotExecuteType = OrderType::Begin;
    SetCameraInfo();
    const std::string path = PlotPath(director.PlotItemId);
    SceneMgr* scene = SceneMgr::getInstance();
    if (PlotsOn() && engine::Resources::Exists(path)) {
        engine::Node* made = engine::Resources::Instantiate(path, scene ? scene->EffectParent.get() : nullptr);
        MissionPlotEdit* plot = made ? made->GetComponent<MissionPlotEdit>() : nullptr;
        // A prefab without the component cannot be tracked through plot_, so DestroyPlot would
        // never remove it; it is destroyed here instead.
        if (made && !plot) {
            engine::Log::Error("MissionFlow: ", path, " has no plot component; the story goes on without it");
            engine::Node::Destroy(made);
        }
        if (plot) {
            SetPlot(plot);
            if (!plot->Begin.empty()) {
                director.IsStartBlack = false;
                director.IsPlot = true;
                return plot->BeginInit();
            }
            // The plot has only Finish steps or none. It stays loaded for MissionPlotFinish, and
            // the mask comes off because no Begin steps will play under it.
            if (CanvasMgr* canvas = Canvas()) CanvasPlotMode(*canvas).SetMissionEditPanelMaskStatus(false);
        }
    }
    MissionPlotIng();
}

// Moves the story on by one phase, also when the player skips: the overlay's ClosePanel ends here.
// From Begin it goes to the building work, from Ing to the Finish steps, and from Finish to the
// closing.
void MissionFlow::MissionMissionNext() {
    // The list's pending steps would otherwise run on into the next phase.
    if (MissionPlotEdit* plot = plot_.get()) plot->Stop();
    if (RoleMgr* roles = RoleMgr::getInstance()) roles->KillAllCall();
    switch (PlotExecuteType) {
        case OrderType::Begin:
            // Has to come before MissionPlotIng, which sets the phase to Ing: TerminationPlot
            // reads the phase to pick the Begin list and to tell the screen that the story is not
            // over.
            TerminationPlot();
            return MissionPlotIng();
        case OrderType::Ing: return MissionPlotFinish();
        case OrderType::Finish: return MissionPlotComplete();
    }
}

void MissionFlow::MissionPlotIng() {
    GameMgr& director = Director();
    const int id = director.PlotItemId;
    // Event plots have nothing to build, so they go from Begin straight to Finish without passing
    // through Ing.
    if (id >= kFirstEventPlot) return MissionPlotFinish();
    PlotExecuteType = OrderType::Ing;
    director.IsIngBlack = false;
    if (CanvasMgr* canvas = Canvas()) CanvasPlotMode(*canvas).ShowMissionEditJump(false);
    if (BuildMgr* build = BuildMgr::getInstance()) {
        // With a town, this method does not move on to the Finish steps itself; the
        // missionPlotFinish hook set in Install is the way back. Without one, the branch below
        // continues directly so that the story still ends.
        build->ReplaceBuildItem(id);
    } else {
        engine::Log::Error("MissionFlow: no town to build ", id, " in; the story goes on");
        MissionPlotFinish();
    }
    if (NetworkMgr* net = NetworkMgr::getInstance()) net->GetAddUserGameProgress(nullptr, nullptr);
}

void MissionFlow::MissionPlotFinish() {
    GameMgr& director = Director();
    // Set even when there are no Finish steps, because PlotPlayFinish later takes this value as
    // the sign of a completed story.
    PlotExecuteType = OrderType::Finish;
    MissionPlotEdit* plot = plot_.get();
    if (PlotsOn() && plot && !plot->Finish.empty()) {
        director.IsIngBlack = false;
        return plot->FinishInit(director.IsPlot);
    }
    MissionPlotComplete();
}

void MissionFlow::DestroyPlot() {
    // Only a node that still has a parent is destroyed, but the references are cleared in either
    // case.
    if (MissionPlotEdit* plot = plot_.get(); plot && plot->node()->parent()) engine::Node::Destroy(plot->node());
    SetPlot(nullptr);
}

void MissionFlow::MissionPlotComplete() {
    DestroyPlot();
    GameMgr& director = Director();
    CanvasMgr* canvas = Canvas();
    auto self = handle<MissionFlow>();
    auto next = [self] {
        if (self) self->MissionPlotCompleteCall();
    };
    if (canvas && director.IsIngBlack) {
        const CanvasPlotMode screen(*canvas);
        // ShowMissionEditBlack drops its callback when no overlay exists, so in that case the
        // overlay is opened instead, which runs `next` either way.
        if (!canvas->GetPanel(CanvasPlotMode::kEditPanel)) return screen.ShowMissionEditPanel(director.PlotItemId, next);
        return screen.ShowMissionEditBlack(next);
    }
    next();
}

void MissionFlow::MissionPlotCompleteCall() {
    // The intro has no ending of its own: it starts the first mission, and PlotPlayFinish runs
    // when that one completes.
    if (Director().PlotItemId == kIntroMission) return MissionPlotBegin(kFirstMission);
    PlotPlayFinish();
}

void MissionFlow::PlotPlayFinish() {
    const bool finished = PlotExecuteType == OrderType::Finish;
    const int id = Director().PlotItemId;
    if (RoleMgr* roles = RoleMgr::getInstance()) roles->PlotPlayFinish(finished);
    if (SceneMgr* scene = SceneMgr::getInstance()) scene->PlotPlayFinish(finished, id);
    if (CanvasMgr* canvas = Canvas()) CanvasPlotMode(*canvas).PlotPlayFinish(finished, id);
    if (CameraMgr* camera = CameraMgr::getInstance()) camera->SetTarget(nullptr);
    PlatfromMgr::getInstance()->ShowInterstitialAd(nullptr);
}

// A cut-short plot leaves the town as its steps would have: each character at the end of its
// last walk, each build item in its last plot animation, the plot's loops silent.
void MissionFlow::TerminationPlot() {
    // On a skip from Begin this is false, so the canvas call below clears the plot's screen
    // elements but keeps the overlay for the phases to come.
    const bool finished = PlotExecuteType == OrderType::Finish;
    const int id = Director().PlotItemId;
    if (CameraMgr* camera = CameraMgr::getInstance()) {
        camera->SetTarget(nullptr);
        camera->DOKillMainCameraAnimation();
    }
    if (CanvasMgr* canvas = Canvas()) CanvasPlotMode(*canvas).PlotPlayFinish(finished, id);
    SceneMgr* scene = SceneMgr::getInstance();
    if (scene) {
        scene->DeleteRepair();
        scene->ClearBuild();
    }
    RoleMgr* roles = RoleMgr::getInstance();
    if (roles) roles->PlotRoleDisapper(false);
    const MissionPlotEdit* plot = plot_.get();
    if (!plot) return;
    // One entry per character and per item, overwritten by later steps: if a character walks to A
    // in step 1 and to B in step 3, only B remains and it is placed there once.
    std::map<CharacterType, PlotWalkEdit> walks;
    std::map<int, PlotBuildAnimationEdit> builds;
    SoundManager* sound = SoundManager::getInstance();
    for (const PlotEdit& step : finished ? plot->Finish : plot->Begin) {
        if (step.IsWalk)
            for (const PlotWalkEdit& walk : step.Walk) walks.insert_or_assign(walk.Type, walk);
        if (step.IsBuild)
            for (const PlotBuildAnimationEdit& build : step.Build) builds.insert_or_assign(build.ItemId, build);
        if (sound)
            for (const std::string& name : step.Music.PlayMusic) sound->CloseLoopSound(name);
    }
    for (const auto& [type, walk] : walks) {
        // A character that cannot be found is skipped, and the rest are still placed.
        RoleBase* role = roles ? roles->BackRole(type, false) : nullptr;
        if (!role) continue;
        role->node()->SetLocalPosition(walk.EndPosition);
        role->SetAngle(walk.EndAngle, false, nullptr);
        role->Play("delay", true, 0, nullptr, 1);
    }
    const BuildMgr* town = BuildMgr::getInstance();
    for (const auto& [itemId, build] : builds) {
        BuildItemMgr* item = town ? town->GetBuildItemData(itemId) : nullptr;
        if (!item) continue;
        // A looping animation is started again since it is meant to go on after the plot; a
        // one-time animation is not replayed, and the item goes to PlayDelay instead.
        if (build.IsLoop) item->PlotAnimation(build, nullptr);
        else item->PlayDelay();
    }
}

}  // namespace game
