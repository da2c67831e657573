/*
 * Declares the season pass panel, whose node and text members are filled from the Parts table when
 * the panel awakes. The progress fields are worked out again from the pass data on each Init, then
 * read by the row setup and the vine climb. They are a snapshot, so points gained while the panel
 * is open do not show in them.
 */
#pragma once

#include <any>
#include <array>
#include <vector>

#include "core/CommodityItem.h"
#include "core/FeierPassItemConfigs.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class FeierPassItem;

// The season pass: the track of levels on a growing vine, the progress to the next level, the
// VIP offer and, on the first visit, the guide to the pass card on the board.
class FeierPassPanel : public TickingPanel {
public:
    // Also the name under which the panel is removed from the canvas manager's queue and shows up
    // in lookups.
    static constexpr const char* kName = "FeierPassPanel";
    static constexpr float kBarWidth = 250;
    static constexpr float kBarHeight = 21;
    static constexpr float kVineWidth = 25;
    // Seconds passed to the vine's climb as the pause of a leg.
    static constexpr float kRowPause = 0.8f;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* CompleteText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BuyBtnText = nullptr;
    engine::Text* StartBtnText = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* Middle = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* MiddleBottom = nullptr;
    engine::Node* MiddleTop = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* VipBtn = nullptr;
    engine::Node* StartBtn = nullptr;
    engine::Node* CloseBtn = nullptr;
    engine::Node* Tengman1 = nullptr;
    engine::Node* Tengman2 = nullptr;
    // Slots for the next level's rewards; a slot may be null, and users check for that.
    std::array<engine::Image*, 3> PhotoList{};

    // Index of the last reached row, -1 for none, so Level + 1 is both the count of reached levels
    // and the index of the next row.
    int Level = -1;
    // Points for the whole track; a total at or above it counts as complete.
    int AllCount = 0;
    // Vine height for the current points, where the climb ends.
    float TargetCount = 0;
    // Heights the climb stops at, one row per index.
    std::vector<float> Distance;

    static const PartTable<FeierPassPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

    void SetLanguageInit();
    void VipEffect();
    void VipBtnInit();
    void LevelInit();
    void ItemsInit();
    void IconInit(const std::vector<CommodityItem>& list);
    void OldInit();
    void MoveReward();
    void CompleteAll();
    void AnimationInit(int value);
    // The index value only matters when isNode is true; iy is the height to climb to.
    void MiddleTopAnimation(int value, bool isNode, float iy);
    void MiddleTopAnimaionEnd(int value, bool isNode);
    void AnimationFinish();
    void PlayAppearAnimation();
    void PlayKettleWater();
    void GuideInit();
    void Refresh();
    void ClosePanel();
    void OnClickedStartBtn();
    void OnClickedBuyBtn();
    void OnClickedInfoBtn();

    // Read by tests and the runner.
    const std::vector<FeierPassItem*>& Rows() const { return rows_; }
    float VineHeight() const;
    float ContentY() const;

private:
    const std::vector<FeierPassItemConfigs>& Track() const;
    FeierPassItem* Row(int index) const;
    void SetVine(float h);
    void MoveContent(float h, float seconds);
    // Same order as the track; entries can be null.
    std::vector<FeierPassItem*> rows_;
};

}  // namespace game
