#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The ice board's card on the order strip: hammers held, the top bar's countdown and a tip while
// a finished level's reward waits. It shows while the button does and fewer than five rewards
// are claimed.
class TreasureTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/TreasureTaskItem";

    engine::Text* CountText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* Tip = nullptr;

    // The card on the strip in the scene, or null.
    static TreasureTaskItem* Find();
    static bool Shows();

    void Awake() override;
    void Init();
    void UpdateProgress();
    void UpdateTime();
    void TipInit();
    void OnClickedBtn();
};

}  // namespace game
