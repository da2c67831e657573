#pragma once

#include "engine/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The piggy bank's widget on the main board: a fill bar, the count and the way to its panel.
class PiggyDiamondItem : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 116;
    static constexpr float kBarHeight = 34;

    engine::Text* PiggyDiamondBtnText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Icon = nullptr;

    void Awake() override;
    void Init(int status);
    void OnClickedPiggyDiamondBtn();
    // The same redraw for the widget of the board that shows, if any.
    static void InitOnBoard(int status);
};

}  // namespace game
