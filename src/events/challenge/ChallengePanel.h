#pragma once

#include <any>
#include <vector>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

class ChallengeItem;

// The Challenge track: one row per tier of the level, the level's total reward, the time left
// and the unlock's buy button. After the end its hide button pays what a paid track reached.
class ChallengePanel : public TickingPanel {
public:
    static constexpr const char* kName = "ChallengePanel";
    static constexpr const char* kEffect = "prefab/HalloweenEffect";
    static constexpr float kEffectScale = 159;
    static constexpr int kTitleRow = 924;
    static constexpr int kTotalRow = 925;
    static constexpr int kUnpaidRow = 926;
    static constexpr int kPaidRow = 927;
    static constexpr int kAllReceivedRow = 928;
    static constexpr int kRewardTitleRow = 18;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* EffectParent = nullptr;
    std::vector<engine::Node*> Nodes;

    static const PartTable<ChallengePanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void Refresh();
    void OnClickedBuyBtn();
    void OnClickedHideBtn();
    // The purchase went through while the panel shows: every lock falls, the button goes.
    void Unlocked();

private:
    void ContentInit();
    void Desc1TextInit();
    void Desc2TextInit();
    void BtnInit();
    void Reward();
    void ClosePanel();
    std::vector<ChallengeItem*> Rows() const;
};

}  // namespace game
