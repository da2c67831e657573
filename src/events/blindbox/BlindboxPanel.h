#pragma once

#include <any>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "events/blindbox/BlindboxRules.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// The prize draws' screen: ten boxes, their light markers, the guarantee meter, the strip of
// prizes still to win, the blinking lights, the two draw buttons and the result screen. A draw
// is settled when it is decided (BlindboxEvent); the animations and the result screen only
// show it, so closing or quitting there changes nothing.
class BlindboxPanel : public TickingPanel {
public:
    static const PartTable<BlindboxPanel>& Parts();

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* MoreBtnText = nullptr;
    engine::Text* SingleBtnText = nullptr;
    engine::Text* ConsecutiveBtnText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* BlindboxPhoto = nullptr;
    engine::Node* RewardContent = nullptr;
    engine::Node* SingleArrow = nullptr;
    engine::Node* ConsecuitiveArrow = nullptr;
    engine::Image* TitleLight = nullptr;
    engine::Image* BlindboxLight = nullptr;
    engine::Image* PurpleLight = nullptr;
    engine::Node* TipContent = nullptr;
    engine::Node* TipItem = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* PrefabParent = nullptr;
    engine::Node* LotteryPanel = nullptr;
    engine::Node* LotteryPanelSingle = nullptr;
    engine::Node* LotteryPanelConsecutive = nullptr;
    engine::Node* LotteryPanelBanner = nullptr;
    engine::Node* LotteryPanelBtn = nullptr;
    engine::Text* LotteryPanelBannerText = nullptr;
    engine::Text* LotteryPanelBtnText = nullptr;
    engine::Node* LotteryPanelPrefab = nullptr;

    BlindboxSet Set;
    int LotteryIndex = 0;
    bool IsGuarantee = false;
    BlindboxItemRewardConfigs GuaranteeConfig;

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void Refresh();
    void ClosePanel();

    void OnClickedSingleBtn();
    void OnClickedConsecutiveBtn();
    void OnClickedCloseLotteryPanelBtn();
    void OnClickedQuestionBtn();
    void OnClickedRewardBtn();
    void OnClickedCheckBtn();

    // The marker lit by the light run now; -1 when none.
    int LitMarker() const;
    engine::Node* Box(int k) const;
    engine::Node* Marker(int k) const;

private:
    void LoadSlots(engine::Node* holder, engine::Node* first, float topY, float bottomY);
    void GuideInit();
    void ArrowInit();
    void PorgressInit();
    void RewardInit();
    void TipInit();
    void ContentInit();
    void NormalBlink();
    void DrawBlink();
    void StopLights();

    void RandomLotteryIndex();
    void ShowTipAnimation(int i, int n);
    void SingleDrawPrize();
    void FlyBox(int k, engine::Vec3 to, float scale, float delay, std::function<void()> landed);
    void ShowLotterySingle(const BlindboxItemRewardConfigs& reward, int digit, engine::Vec3 at);
    void OpenConsecutiveReward();
    void ShowLotteryConsecutive();
    void ConsecutiveAnimationFinish();
    void CheckBlindboxReward();
    void GuaranteeReward();
    void CreateColoredRibbon(engine::Vec3 position, float scale);
    void ResultShown();

    std::vector<engine::Node*> boxes_;
    std::vector<engine::Node*> markers_;
};

}  // namespace game
