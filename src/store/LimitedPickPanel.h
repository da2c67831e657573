#pragma once

#include <any>

#include "store/TickingPanel.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The limited pack of the moment, four hours each, the same offer as the shop's daily deals.
class LimitedPickPanel : public TickingPanel {
public:
    engine::Node* EffectParent = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Items = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void CreateEffect();
    void ContentInit();
    void SetLanguageInit();
    void GetReward();
    // The pack of the moment is the player's: bought, its goods paid (flying from their slots
    // while `shown` is there) and the next pack drawn. False without a pack.
    static bool Pay(const LimitedPickPanel* shown);
    static void Refresh();
    void ClosePanel();
    void OnClickedBuyBtn();
    void UpdateCall() override;
};

}  // namespace game
