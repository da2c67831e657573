#pragma once

#include "engine/Component.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The event's card on the board's strip: the points toward the next ball, the balls in hand
// and the top bar's countdown. It shows exactly while the top bar's button does.
class BinggoTaskItem : public engine::Behaviour {
public:
    static constexpr const char* kPrefab = "prefab/BinggoTaskItem";

    engine::Text* ProgressText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* Tips = nullptr;
    engine::Image* Progress = nullptr;
    engine::Node* Icon = nullptr;

    // The card on the board in the scene, or null.
    static BinggoTaskItem* Find();

    void Awake() override;
    void Init();
    void UpdateTime();
    void UpdateProgress();
    void OnClickedBtn();
};

}  // namespace game
