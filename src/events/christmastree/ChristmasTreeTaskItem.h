#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The trees' card on the board's strip: the countdown, the coins toward the next milestone with
// its rewards, and a pulsing button while a reached milestone waits; the coins fly to its icon.
class ChristmasTreeTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/ChristmasTreeTaskItem";
    static constexpr float kBarWidth = 164;
    static constexpr float kBarHeight = 30;
    static constexpr float kFullHeight = 34;
    static constexpr float kRewardSize = 50;
    static constexpr float kIconScale = 0.62f;
    static constexpr int kBtnRow = 53;

    engine::Text* TimeText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Guang = nullptr;
    engine::Image* BtnBlack = nullptr;
    engine::Node* Icon = nullptr;
    std::array<engine::Node*, 3> Rewards{};  // "btn/img6", "btn/img5", "btn/img4"
    int Count = -1;

    // The card on the board in the scene, or null.
    static ChristmasTreeTaskItem* Find();

    void Awake() override;
    void Init();
    void UpdateProgress();
    void UpdateTime();
    void SetBtnStatus(bool shown);
    void OnClickedBtn();
    engine::Vec3 GetPosition() const;

private:
    bool pulsing_ = false;
};

}  // namespace game
