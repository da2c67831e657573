#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/PointerHandler.h"
#include "town/SpineBase.h"

namespace game {

class BuildItemMgr;

// One skeletal drawing of a build item: its appear, idle and disappear animations, the
// plot's animation step, and the long press that opens the item's skin panel.
class SpineItem : public SpineBase, public engine::PointerHandler {
public:
    static constexpr float kCancelDistance = 1;

    bool IsLoopAnimation = true;
    bool IsCall = true;
    std::vector<std::string> DisplayAnimation;
    std::vector<std::string> DisappearAnimation;
    std::string DelayAnimation;
    bool IsTouch = false;
    engine::Vec3 Position{};
    // The drawn box (centre offset and size, local units) that the off-camera check tests.
    engine::Vec3 BoundsCenter{};
    engine::Vec3 BoundsSize{};

    SpineItem();
    SpineItem(const SpineItem&) = default;

    // What a bundle template's entry holds.
    template <class V>
    void Fields(V& v) {
        v("IsLoopAnimation", IsLoopAnimation);
        v("IsCall", IsCall);
        v("BoundsCenter", BoundsCenter);
        v("BoundsSize", BoundsSize);
    }

    void SetAnimation(std::vector<std::string> dis, std::vector<std::string> disapp, std::string delay);
    void Display(bool isAnimation, std::function<void()> call);
    void Play(size_t count, std::function<void()> call);
    void Delay(std::function<void()> call);
    void Disappear(std::function<void()> call);
    void PlayDisappearAnimation(size_t count, std::function<void()> call);
    void SetStatus(bool status);
    void PlotAnimation(const std::string& name, bool state, bool isLoop, std::function<void(bool)> call);
    void UpdateAppear();
    bool HasBounds() const { return BoundsSize.x > 0 || BoundsSize.y > 0 || BoundsSize.z > 0; }

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    // Whether a long press on the item opens its skins.
    bool MayChangeSkin(int itemId) const;

private:
    void CancelPress();
    void ShowSkinPanel();
    void RunCall(const std::function<void()>& call) const;
};

}  // namespace game
