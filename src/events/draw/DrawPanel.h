#pragma once

#include <any>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class DrawItem;

// The colour-code game: the level strip, the picture, the level's prize and points, the rows of
// guesses and the colour buttons; after the last level the finished picture, whose closing pays
// the final reward.
class DrawPanel : public TickingPanel {
public:
    static constexpr float kRowHeight = 214;
    static constexpr float kRowTop = 296;
    static constexpr float kRowFoot = 178;
    static constexpr float kViewMargin = 780;
    static constexpr float kStripWidth = 544;
    static constexpr float kIconScale = 0.6f;

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* RewardText = nullptr;
    engine::Text* FinishDesc1Text = nullptr;
    engine::Text* FinishDesc2Text = nullptr;
    engine::Text* PackText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Node* View = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* ColorContent = nullptr;
    engine::Node* ColorItem = nullptr;
    engine::Node* TopContent = nullptr;
    engine::Node* TopItem = nullptr;
    engine::Node* Draw = nullptr;
    engine::Node* Role = nullptr;
    engine::Node* Box = nullptr;
    engine::Node* Finish = nullptr;

    static const PartTable<DrawPanel>& Parts();
    static std::string TopSprite(int index, int all);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;
    void OnClickedPackBtn();
    void OnClickedColorBtn(int index, int code);
    void UpdateCountText();
    void SetColorContentStatus();
    void GuideInit();
    void TwoGuideInit();
    void ThreeGuideInit();
    // The points a pack brought fly in from `start` (the flights' layer).
    void BuyIconAnimation(engine::Vec3 start, const CommodityItem& reward);
    float ViewHeight() const;
    DrawItem* Row(int index) const;

private:
    void Build(bool flag);
    void TopInit();
    void RewardInit();
    void DrawInit();
    void FinishInit();
    void ContentInit(bool isRefresh);
    void ColorContentInit(int n);
    void CheckFinish();
    void ShowResult();
    void InsertContent();
    void UpdateColorContent();
    void Success();
    void DrawAnimation(std::vector<CommodityItem> list);
    void ContentAnimation();
    void ClosePanel();
};

}  // namespace game
