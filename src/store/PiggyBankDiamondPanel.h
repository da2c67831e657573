/*
 * Declares the piggy bank panel, whose pointers are filled through Parts and whose drawing rests
 * on Data.
 */
#pragma once

#include <any>

#include "core/PiggyBankConfigs.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// The piggy bank: how full it is, and its break for money once it holds its minimum.
class PiggyBankDiamondPanel : public TickingPanel {
public:
    // Size of the full bar; fill, tip and minimum marker all scale by it, so x runs from -305 to
    // 305.
    static constexpr float kBarWidth = 610;
    static constexpr float kBarHeight = 32;

    engine::Text* TitleText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* Count1Text = nullptr;
    engine::Text* Count2Text = nullptr;
    engine::Text* TipText = nullptr;
    engine::Text* BuyBtnText = nullptr;
    engine::Text* JumpBtnText = nullptr;
    engine::Node* BuyBtn = nullptr;
    engine::Node* JumpBtn = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* MinObj = nullptr;
    engine::Node* Top = nullptr;
    // A copy taken in Init, so a later level change does not alter an open panel. Max of 0 means
    // no bank, and then nothing can be bought.
    PiggyBankItemConfigs Data;

    static const PartTable<PiggyBankDiamondPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void ProgressInit();
    void TipAnimation();
    void OnClickedBuyBtn();
    void PlayBuyAnimation();
    void PlayBuyAnimationFinish();
    void OnClickedJumpBtn();
    void OnClickedCloseBtn() override;
    void ClosePanel();

private:
    // Result of the last break, set before PlayBuyAnimation and read by PlayBuyAnimationFinish for
    // the number of icons.
    int paid_ = 0;
};

}  // namespace game
