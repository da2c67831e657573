#pragma once

#include <functional>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace game {

// The overlay over a whole story: blocks touches on the town, fades to and from black between
// the phases and carries the skip control.
class MissionEditPanel : public BasePanel {
public:
    using Callback = std::function<void()>;
    static constexpr int kIntroMission = 6000;
    static constexpr float kFirstHold = 0.5f;
    static constexpr float kFirstFade = 0.4f;
    static constexpr float kOpenFade = 0.7f;

    static const PartTable<MissionEditPanel>& Parts();

    engine::Node* Mask = nullptr;
    engine::Image* Black = nullptr;
    engine::Node* Text = nullptr;
    engine::Node* JumpBtn = nullptr;

    void Awake() override;
    void AwakeInit() override {}
    // It covers the town, not the dialogs: those shown over it keep their own backdrops.
    bool HasBackdrop() const override { return false; }
    void DataInit(int itemId, Callback call);
    void SetMaskStatus(bool isShow);
    void SetJumpStatus(bool status);
    void First();
    void Open(Callback call);
    void OnClickedJumpBtn();
    void ClosePanel();

private:
    // The fade image at full alpha `from`, shown, its earlier fades stopped.
    void StartFade(float from);
    void EndFade();
};

}  // namespace game
