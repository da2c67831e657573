#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The event's card on the board's strip: the balls in hand (with their badge) and the top
// bar's countdown. It shows exactly while the top bar's button does.
class PinballTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/PinballTaskItem";

    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Node* CountRed = nullptr;
    engine::Node* Icon = nullptr;

    // The card on the board in the scene, or null.
    static PinballTaskItem* Find();

    void Awake() override;
    void Init();
    void UpdateTime();
    void UpdateProgress();
    void OnClickedBtn();
    engine::Vec3 GetIconPosition() const;
    void IconAnimation();
};

}  // namespace game
