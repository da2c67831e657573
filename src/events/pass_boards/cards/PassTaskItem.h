#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

struct PassCardRow;

// A pass event's card on the main board's order strip. The card keeps no state: it shows its
// event's chest or pass from the player state, is shown exactly while the event's HUD button
// is, pulses when a flight lands and opens the event when tapped. Its row is found by the
// card node's name.
class PassTaskItem : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 164;
    static constexpr float kBarHeight = 16;

    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Node* CountRed = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* Icon = nullptr;

    void Awake() override;
    const PassCardRow* Row() const { return row_; }

    void Init();
    void UpdateProgress();
    void UpdateTime();
    engine::Vec3 GetIconPosition() const;
    void IconAnimation();
    void OnClickedBtn();

    // The card of `activity` on the strip that shows, if any.
    static PassTaskItem* Find(int activity);
    // Init of every card of the strip that shows, in the rows' order.
    static void InitAll();

private:
    void Bind();
    void ConnectBoard();

    const PassCardRow* row_ = nullptr;
};

}  // namespace game
