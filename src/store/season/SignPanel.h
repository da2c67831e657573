#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/CommodityItem.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct SignItemConfigs;

// The daily sign-in: a week of day rewards claimed on consecutive days (each once more for a
// video), and the boxes along a cycle of thirty playing days.
class SignPanel : public BasePanel {
public:
    static constexpr const char* kName = "SignPanel";
    static constexpr int kDays = 7;
    static constexpr float kBarWidth = 570;
    static constexpr float kBarHeight = 31;
    static constexpr float kBubbleSeconds = 3;

    engine::Text* TitleText = nullptr;
    engine::Text* DayText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Reward = nullptr;
    engine::Node* WeekItem = nullptr;
    engine::Node* EffectParent = nullptr;

    static const PartTable<SignPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void SetLanguageInit();
    void LoadContent();
    void ItemTextInit();
    void ContentInit();
    void ItemInit(int index);
    void SevenItemInit(const SignItemConfigs& info);
    void DayInit();
    void AccumulateItemInit(int index);
    void RewardInit(int index);
    void HideRewardBox();
    void HideRewardBoxAnimation();
    void GetReward(const std::vector<CommodityItem>& list);
    void Event();
    void ClosePanel();
    void OnClickedEventBtn();
    void OnClickedItemBtn(int index);
    void OnClickedVideoBtn(int index);
    void OnClickedBoxBtn(int index);
    void OnClickedHideBoxBtn();

    // The day's faces: "bg/item<i+1>/1" unclaimed, "/2" claimed.
    engine::Node* Face(int index, bool claimed) const;
    engine::Node* Box(int index) const;

private:
    void BoxInit(int index, bool all);
};

}  // namespace game
