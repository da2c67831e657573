/*
 * Sets up the town scene and switches its movable pieces. Effect prefabs made under EffectParent
 * are remembered by handle, so later calls can hide, reuse or destroy them. A plot is bracketed by
 * PlotPlayBegin and PlotPlayFinish, which set IsPlot and pass the news on to the building manager.
 * ShowReplacement stores the character in RoleType, and the button's click reads it from there.
 * Panels and toasts are reached through TownHooks callbacks, which are tested before use.
 */
#include "town/SceneMgr.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/SkeletonData.h"
#include "engine/Tweens.h"
#include "town/BuildMgr.h"
#include "town/PlotCreateGoodConfig.h"
#include "town/PlotMask.h"
#include "town/Repair.h"
#include "town/TownHooks.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr int kFirstMission = 6001;

// Searches the record afresh on each call, so the answer changes as soon as mission 6001 enters
// the completed list.
bool FirstMissionDone() {
    const auto& done = RecordOf(Player().MissionData).CompleteList;
    return std::find(done.begin(), done.end(), kFirstMission) != done.end();
}

}  // namespace

const PartTable<SceneMgr>& SceneMgr::Parts() {
    static const PartTable<SceneMgr> table(
        "SceneMgr", {ButtonPart("Replacement/ReplacementBtn", &SceneMgr::OnClickedReplacementBtn),
                     ButtonPart("SignBoard/SignBtn", &SceneMgr::OnClickedSignBtn)});
    return table;
}

void SceneMgr::Awake() { Singleton<SceneMgr>::Awake(); }

void SceneMgr::Init() {
    if (Build) Build->Init();
    CreateSea();
    PlotMaskInit();
    HideReplacement();
}

// The sea hangs under this manager's own node, not under EffectParent, and no handle to it is
// kept.
void SceneMgr::CreateSea() {
    engine::Node* sea = engine::Resources::Instantiate("prefab/SeaEffect", node());
    if (!sea) return;
    sea->SetPosition({45.2f, -104.6f, 450});
    sea->SetLocalEulerAngles({0, 180, 45});
    sea->SetLocalScale({750, 750, 750});
}

// The handle is stored only on success, so after a failure GetPlotMask tries again at its next
// call.
game::PlotMask* SceneMgr::MakePlotMask() {
    engine::Node* made = engine::Resources::Instantiate("prefab/PlotMask", EffectParent.get());
    auto* mask = made ? made->GetComponent<game::PlotMask>() : nullptr;
    if (!mask) {
        engine::Log::Error("SceneMgr: prefab/PlotMask is missing or has no PlotMask");
        return nullptr;
    }
    PlotMask = mask->handle<game::PlotMask>();
    return mask;
}

void SceneMgr::PlotMaskInit() {
    const UserOperateData& flags = RecordOf(Player().OperateData);
    // The mask is made at start only while firstSeekPanel is set and mission 6001 is still open.
    if (!flags.firstSeekPanel || FirstMissionDone()) return;
    game::PlotMask* mask = MakePlotMask();
    if (!mask) return;
    mask->SetRain(true);
    mask->ApertureMaterial->SetFloat("_MaskScale", flags.firstGame ? 10.0f : -2.0f);
}

// Does nothing while no mask exists, which lets PlotPlayFinish call it without checking.
void SceneMgr::SetPlotMask(bool state) {
    if (PlotMask) PlotMask->node()->SetActive(state);
}

// Also switches the mask on. The result is null when the prefab could not be made, so callers must
// test it.
game::PlotMask* SceneMgr::GetPlotMask() {
    if (!PlotMask) MakePlotMask();
    SetPlotMask(true);
    return PlotMask.get();
}

// Markers are pooled. With five in the pool, a list of two hides markers 2 to 4 and initialises 0
// and 1 again; a list of seven adds two more.
void SceneMgr::CreateRepair(const std::vector<MissionRepairData>& list) {
    for (size_t i = list.size(); i < RepairList.size(); ++i)
        if (RepairList[i]) RepairList[i]->SetActive(false);
    while (RepairList.size() < list.size()) {
        engine::Node* made = engine::Resources::Instantiate("prefab/Repair", EffectParent.get());
        if (!made) return;
        RepairList.push_back(made->handle());
    }
    for (size_t i = 0; i < list.size(); ++i) {
        engine::Node* marker = RepairList[i].get();
        if (!marker) continue;
        marker->SetActive(true);
        if (auto* repair = marker->GetComponent<Repair>()) repair->Init(list[i]);
    }
}

void SceneMgr::DeleteRepair() {
    for (const auto& marker : RepairList)
        if (marker) marker->SetActive(false);
}

void SceneMgr::CreateBuildInit(int id) {
    const PlotCreateGoodItemConfig* row = BuildData ? BuildData->Find(id) : nullptr;
    if (!row) {
        engine::Log::Error("SceneMgr: no decoration row for ", id, "; the plot shows none");
        return;
    }
    engine::Node* made = engine::Resources::Instantiate("prefab/SpineItem", EffectParent.get());
    if (!made) return;
    made->SetLocalPosition(row->Position);
    made->SetLocalScale(row->Scale);
    auto* skeleton = made->GetComponent<engine::SkeletonAnimation>();
    if (!skeleton) skeleton = made->AddComponent<engine::SkeletonAnimation>();
    const auto text = engine::Resources::LoadText(row->Asset);
    // An asset that cannot be loaded gives null data. The node is still recorded below, so
    // ClearBuild removes it too.
    skeleton->SetSkeletonData(text ? engine::SkeletonData::Parse(*text, row->Asset) : nullptr);
    skeleton->Initialize();
    skeleton->SetAnimation(0, row->Animation, true);
    CreateList.push_back(made->handle());
}

void SceneMgr::ClearBuild() {
    for (const auto& made : CreateList)
        if (made) engine::Node::DestroyImmediate(made.get());
    CreateList.clear();
}

void SceneMgr::PlotPlayBegin(int itemId) {
    IsPlot = true;
    HideReplacement();
    if (Build) Build->PlotPlayBegin(itemId);
}

// With `state` false the markers go and the mask is updated, but IsPlot stays set and the building
// manager is not told.
void SceneMgr::PlotPlayFinish(bool state, int) {
    SetPlotMask(!FirstMissionDone());
    DeleteRepair();
    if (!state) return;
    IsPlot = false;
    if (Build) {
        Build->IsUpdate = true;
        Build->PlotPlayFinish();
    }
}

void SceneMgr::ShowReplacement(CharacterType type, engine::Vec3 p) {
    engine::Node* button = Replacement.get();
    if (!button) return;
    RoleType = type;
    // Ends the countdown of an earlier tap; otherwise its completion would hide the button too
    // soon for the new character.
    engine::Tweens::Kill(button);
    button->SetActive(true);
    // The button floats above the character at a fixed depth: a character at y 1 puts it at y 4.5,
    // z -9.
    button->SetPosition({p.x, p.y + kReplacementRise, kReplacementZ});
    auto self = handle<SceneMgr>();
    // The rotation doubles as a timer: when it completes after two seconds, the button is hidden.
    // The callback holds a handle because the manager may be gone by then.
    engine::Tweens::Rotate(button, {0, 0, 0}, kReplacementTime, engine::RotateMode::FastBeyond360).OnComplete([self] {
        if (self) self->HideReplacement();
    });
}

void SceneMgr::HideReplacement() {
    if (!Replacement) return;
    engine::Tweens::Kill(Replacement.get());
    Replacement->SetActive(false);
}

void SceneMgr::OnClickedReplacementBtn() const {
    if (TownHooks::Get().showReplacementPanel) TownHooks::Get().showReplacementPanel(RoleType);
}

void SceneMgr::OnClickedSignBtn() const {
    // The comparison is strict: level 5 still gets the toast, and level 6 is the first to open the
    // panel.
    if (Player().Level > kSignLevel) {
        if (TownHooks::Get().showSignPanel) TownHooks::Get().showSignPanel();
    } else if (TownHooks::Get().showText) {
        TownHooks::Get().showText(kSignToastRow);
    }
}

void SceneMgr::SetCatchGooseStatus(bool status) {
    if (CatchGoose) CatchGoose->SetActive(status);
}

}  // namespace game
