#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

struct MergeItemInfoExcelItem;
struct MissionInfoExcelItem;

// The next story mission: who asks, what it costs, what it pays, and a bar of the missions of
// its story day; buying it starts the mission's story.
class MissionPanel : public BasePanel {
public:
    static constexpr int kDescRow = 323;
    static constexpr int kDayRow = 34;
    static constexpr int kNoneLeftRow = 262;
    static constexpr int kGuideStep = 7;
    static constexpr float kBarWidth = 536;
    static constexpr float kBarLeft = 236;
    static constexpr float kBarHeight = 34;
    static constexpr float kGap = 4;
    static constexpr float kCurrentAlpha = 150 / 255.0f;
    static constexpr float kTipY = 90;
    static constexpr float kBottomBelow = 80;
    static constexpr float kBottomRise = 158;
    static constexpr float kBottomDelay = 0.2f;
    static constexpr float kOpenSeconds = 0.4f;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr float kOpenStartScale = 0.5f;

    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* DayText = nullptr;
    engine::Text* NoText = nullptr;
    engine::Node* Bg = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* TipContent = nullptr;
    engine::Node* TipItem = nullptr;
    engine::Node* ProContent = nullptr;
    engine::Node* ProItem = nullptr;
    engine::Node* Empty = nullptr;
    // [0] the rounded end segment, [1] the middle one.
    std::array<std::string, 2> ProSprite{"icon/mission_pro_end", "icon/mission_pro_middle"};
    const MissionInfoExcelItem* Data = nullptr;

    static const PartTable<MissionPanel>& Parts();

    void AwakeInit() override;
    void SetLanguageText();
    void Init(const std::any& data) override;
    void ItemInit();
    void BottomInit();
    void ProContentInit(const std::vector<const MissionInfoExcelItem*>& list);
    void AddTip(int sum, const MissionInfoExcelItem& item, float ix);
    void TipItemAnimation();
    void GuideInit();
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void OnClickedItemBtn();

private:
    void RewardSlots();
    std::string Language(int row) const;
    const MergeItemInfoExcelItem* ItemRow(int itemId) const;  // null, with a log line, for an unknown item
    std::string ItemIcon(int itemId) const;
};

}  // namespace game
