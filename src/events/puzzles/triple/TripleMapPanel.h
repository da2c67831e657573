/*
 * Declares the map panel: its layout numbers, the nodes that Parts binds, and the overrides
 * through which the shared map base reaches the path's items. Tips, the arrow's walk and the guide
 * steps are the panel's own.
 */
#pragma once

#include <any>
#include <array>
#include <string>

#include "engine/Math.h"
#include "events/common/PuzzleLifeBar.h"
#include "events/common/PuzzleLevelNode.h"
#include "events/common/PuzzleMapPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

class PoolMgr;

// The Triple event's start screen: 90 level items on a winding path, the arrow over the
// current level that walks on after each win, gift bubbles, the lives and the play button.
class TripleMapPanel : public PuzzleMapPanel {
public:
    // Rows of the text table, read through PanelParts::Text in AwakeInit.
    static constexpr int kTitleRow = 483;
    static constexpr int kPlayRow = 232;
    // The first item whose tip opens below it; items 0 to 56 open it above.
    static constexpr int kBelowFrom = 57;
    static constexpr float kBobTop = 63;
    static constexpr float kBobSeconds = 0.8f;
    // One step of the arrow lasts a second in all: 0.4 of waiting and 0.6 of walking.
    static constexpr float kWalkDelay = 0.4f;
    static constexpr float kWalkSeconds = 0.6f;
    static constexpr int kWalkPoints = 12;
    static constexpr float kTipPop = 0.3f;
    // An arrow's place inside its level item, where each walk ends.
    static constexpr engine::Vec3 kArrowRest{-1, 48, 0};

    // The fields down to Btn are null until AwakeInit binds them through Parts.
    engine::Text* TitleText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* LifeText = nullptr;
    engine::Text* LifeTimeText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* Tip = nullptr;
    engine::Node* TipContent = nullptr;
    engine::Node* TipItem = nullptr;
    engine::Node* Btn = nullptr;
    // Handed together with PointNumbers to PuzzleLevelNode::Style for each item.
    std::array<std::string, 3> PointImage{"icon/triple_point_0", "icon/triple_point_1", "icon/triple_point_2"};
    PuzzleLevelNode::Numbers PointNumbers{PuzzleLevelNode::kOnDark, PuzzleLevelNode::kOnLight, PuzzleLevelNode::kOnDark};

    static const PartTable<TripleMapPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    // Public because the guide table in TripleModule takes its address.
    void GuideTwoInit();
    void LifeAnimation(engine::Vec3 position, int count);
    void OnClickedPlayBtn();
    void OnClickedAddLifeBtn();
    void OnClickedQuitBtn();
    void OnClickedViewBtn();
    void OnClickedGiftBtn(int index);
    void UpdateCall() override;

    // The level item `index`; null before it is made.
    engine::Node* LevelItem(int index) const;

private:
    engine::Node* PathParent() const override { return Items; }
    engine::Node* PathItem() const override { return Item; }
    int PathLength() const override;
    void ContentInit() override;
    // Accepts a null item and does nothing with it.
    void ItemInit(engine::Node* item, int index) override;
    void ArrowAnimation(engine::Node* arrow);
    void StartAnimation();
    void SetContentPosition(float y);
    void ShowTip(int index);
    void GuideInit();
    void ShowTopMask() const;
    void HideTopMask() const;
    PuzzleLifeBar LifeBar() const;

    PoolMgr* pool_ = nullptr;
};

}  // namespace game
