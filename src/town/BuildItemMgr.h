/*
 * Holds one building's template data and the calls that drive its life in the town. Fields() hands
 * the template values to a visitor, while EffectNode, DisappearCall and IsUpdate stay out of it as
 * run-time state. BuildMgr makes or receives the item, calls Init, sends it the camera planes and
 * story events, and later asks it to Disappear or Destroy.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Math.h"

namespace game {

class SpineItem;
struct PlotBuildAnimationEdit;

// One build item standing in the town, made from a bundle template: its camera framing,
// appear, idle and disappear animations, effect object, story hooks and off-camera check.
class BuildItemMgr : public engine::Behaviour {
public:
    int ItemId = 0;
    engine::Vec2 FocusPos{};
    float FieldOfView = 15;
    bool IsEffect = false;
    int EffectIndex = 0;
    bool IsUnlockEffect = false;
    bool UseSpine = false;
    std::vector<std::string> DisplayAnimation;
    std::vector<std::string> DisappearAnimation;
    std::string DelayAnimation;
    int MisssionId = 0;
    std::string ChangeAnimation;
    // Not to be confused with MisssionId, which Fields() passes under its own key.
    int DisappearMissionId = 0;
    engine::NodeHandle EffectNode;
    std::function<void()> DisappearCall;
    bool IsUpdate = true;

    // What a bundle template's entry holds.
    template <class V>
    void Fields(V& v) {
        // Each key is spelled exactly like its member, the triple s of MisssionId included, so a
        // rename has to keep the key that existing entries use.
        v("ItemId", ItemId);
        v("FocusPos", FocusPos);
        v("FieldOfView", FieldOfView);
        v("IsEffect", IsEffect);
        v("EffectIndex", EffectIndex);
        v("IsUnlockEffect", IsUnlockEffect);
        v("UseSpine", UseSpine);
        v("DisplayAnimation", DisplayAnimation);
        v("DisappearAnimation", DisappearAnimation);
        v("DelayAnimation", DelayAnimation);
        v("MisssionId", MisssionId);
        v("ChangeAnimation", ChangeAnimation);
        v("DisappearMissionId", DisappearMissionId);
    }

    // BuildMgr passes false with no callback when it registers an item, and true when a freshly
    // made one takes its place.
    void Init(bool state, std::function<void()> call);
    void EffectInit(bool status);
    void DestroyEffect();
    void BuildItemPlayApperAnimation(std::function<void()> call);
    void Disappear(std::function<void()> call);
    void Destroy();
    void SpineInCameraInit(const engine::Camera::Planes& planes);
    void PlotBeginInit();
    void PlotPlayFinish();
    void PlotAnimation(const PlotBuildAnimationEdit& info, std::function<void(bool)> call);
    void PlayDelay();

    std::vector<SpineItem*> SpineItems() const;
    bool destroyedOnce() const { return destroyed_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Mutable, together with the version below, so that const methods such as SpineItems() may
    // change them.
    mutable std::vector<SpineItem*> spineItems_;
    mutable std::uint64_t spineVersion_ = ~std::uint64_t{0};
    bool ShouldStand() const;
    bool destroyed_ = false;
};

}  // namespace game
