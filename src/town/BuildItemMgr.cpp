/*
 * Controls one placed town building: its skeleton parts, its separate effect node and its removal.
 * Init sets whether it stands, which idle clip its parts use and whether the effect shows; after
 * that the camera check switches parts on and off as they enter and leave the view. PlotBeginInit
 * suspends that check and PlotPlayFinish resumes it, so the two belong together. Disappear ends in
 * Destroy, which reports to the caller and frees the node.
 */
#include "town/BuildItemMgr.h"

#include <algorithm>
#include <utility>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "town/BuildMgr.h"
#include "town/PlotBuildAnimationEdit.h"
#include "town/SceneMgr.h"
#include "town/SpineItem.h"

namespace game {
namespace {

bool Completed(int missionId) {
    const auto& done = RecordOf(Player().MissionData).CompleteList;
    return std::find(done.begin(), done.end(), missionId) != done.end();
}

}  // namespace

// Asked every frame by the camera check; the parts only change with the tree.
std::vector<SpineItem*> BuildItemMgr::SpineItems() const {
    // The list is rebuilt only when the tree version differs from the stored one. It is returned
    // by value, so a loop over it stays valid even if a callback changes the tree and a nested
    // call refreshes the cache.
    const std::uint64_t version = engine::World::Get().treeVersion();
    if (spineVersion_ != version) {
        spineItems_ = node()->GetComponentsInChildren<SpineItem>(true);
        spineVersion_ = version;
    }
    return spineItems_;
}

// A DisappearMissionId of 0 means no mission removes the building. With 12, it stands until 12 is
// in the completed list.
bool BuildItemMgr::ShouldStand() const { return DisappearMissionId == 0 || !Completed(DisappearMissionId); }

// Every part receives the same callback, so how often it runs depends on the parts; without a
// skeleton it runs once, at once. The effect comes last because it copies the node's active state,
// which is set at the top.
void BuildItemMgr::Init(bool state, std::function<void()> call) {
    node()->SetLocalEulerAngles({0, 0, 0});
    node()->SetActive(ShouldStand());
    if (UseSpine) {
        const std::string idle = Completed(MisssionId) ? ChangeAnimation : DelayAnimation;
        for (SpineItem* part : SpineItems()) {
            part->AwakeInit();
            part->SetAnimation(DisplayAnimation, DisappearAnimation, idle);
            part->Display(state, call);
        }
    } else if (call) {
        call();
    }
    EffectInit(true);
}

// False only hides the effect and keeps the instance. True creates it on first need, so item 7
// with index 1 loads "effect/7_1". If loading gives nothing the handle stays empty and the next
// call tries again.
void BuildItemMgr::EffectInit(bool status) {
    if (!status) {
        if (EffectNode) EffectNode->SetActive(false);
        return;
    }
    if (!IsEffect) return;
    if (!EffectNode) {
        const SceneMgr* scene = SceneMgr::getInstance();
        engine::Node* parent = scene ? scene->EffectParent.get() : nullptr;
        const std::string path = "effect/" + std::to_string(ItemId) + "_" + std::to_string(EffectIndex);
        if (engine::Node* effect = engine::Resources::Instantiate(path, parent)) EffectNode = effect->handle();
    }
    if (EffectNode) EffectNode->SetActive(node()->activeInHierarchy());
}

void BuildItemMgr::DestroyEffect() {
    if (EffectNode) engine::Node::DestroyImmediate(EffectNode.get());
    EffectNode = {};
}

void BuildItemMgr::BuildItemPlayApperAnimation(std::function<void()> call) {
    if (!UseSpine) {
        if (call) call();
        return;
    }
    for (SpineItem* part : SpineItems()) part->Play(0, call);
}

// The callback is stored first because a building without a skeleton is destroyed right here. The
// parts may report later, so they go through a handle.
void BuildItemMgr::Disappear(std::function<void()> call) {
    DisappearCall = std::move(call);
    if (!UseSpine) return Destroy();
    auto self = handle<BuildItemMgr>();
    for (SpineItem* part : SpineItems())
        part->Disappear([self] {
            if (self) self->Destroy();
        });
}

void BuildItemMgr::Destroy() {
    // Several reporting parts may end a disappearance; the node goes, and calls back, once.
    if (destroyed_) return;
    // Set before the calls below, so a Destroy reached again from one of them returns at once.
    destroyed_ = true;
    DestroyEffect();
    if (BuildMgr* build = BuildMgr::getInstance()) build->DeleteBuildItem(ItemId, this);
    for (SpineItem* part : SpineItems()) engine::Tweens::Kill(part->node());
    // The member is emptied before the call, so the callback cannot be run again through it.
    if (auto call = std::exchange(DisappearCall, nullptr)) call();
    // Gone from the town now; freed at the end of the frame, as a skeleton may be reporting.
    node()->SetActive(false);
    engine::Node::Destroy(node());
}

// Tests the box of each part, with its size scaled per axis: a width of 2 at scale 1.5 is tested
// as 3. Parts without bounds keep their state, and SetStatus is called only when the visibility
// changes.
void BuildItemMgr::SpineInCameraInit(const engine::Camera::Planes& planes) {
    if (!IsUpdate) return;
    for (SpineItem* part : SpineItems()) {
        part->UpdateAppear();
        if (!part->HasBounds()) continue;
        const engine::Node* n = part->node();
        const engine::Vec3 scale = n->lossyScale();
        const engine::Vec3 size{part->BoundsSize.x * scale.x, part->BoundsSize.y * scale.y, part->BoundsSize.z * scale.z};
        const bool inView = engine::Camera::BoxInPlanes(planes, n->TransformPoint(part->BoundsCenter), size);
        if (n->activeSelf() != inView) part->SetStatus(inView);
    }
}

// All parts are switched on and the camera check stops, so parts outside the view stay on during
// the plot.
void BuildItemMgr::PlotBeginInit() {
    IsUpdate = false;
    for (SpineItem* part : SpineItems()) part->SetStatus(true);
}

// Whether the building stands is worked out again, as its mission may have been completed
// meanwhile. The parts themselves wait for the next camera check.
void BuildItemMgr::PlotPlayFinish() {
    IsUpdate = true;
    node()->SetActive(ShouldStand());
}

// A part is asked to report only if both the step and the part are marked to call.
void BuildItemMgr::PlotAnimation(const PlotBuildAnimationEdit& info, std::function<void(bool)> call) {
    for (SpineItem* part : SpineItems()) part->PlotAnimation(info.Animation, info.IsCall && part->IsCall, info.IsLoop, call);
}

void BuildItemMgr::PlayDelay() {
    for (SpineItem* part : SpineItems()) part->Delay(nullptr);
}

// The effect hangs under the scene's effect parent, not under this node, so it does not follow the
// node's active state by itself and is switched by hand here and in OnDisable.
void BuildItemMgr::OnEnable() {
    if (EffectNode) EffectNode->SetActive(true);
}

void BuildItemMgr::OnDisable() {
    if (EffectNode) EffectNode->SetActive(false);
}

}  // namespace game
