#pragma once

#include <any>
#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

class PoolMgr;
struct BinggoItemConfigs;

// The card's screen: the launcher with the drawn number, the card, the stage track of the level
// and the level track. A mark launches the ball; full lines flash, the banner plays, a star
// flies to the track, the reached stages are paid and a full track deals the next level. The
// top mask holds input from the launch to the stage reward list.
class BinggoPanel : public TickingPanel {
public:
    static constexpr int kRewardTitleRow = 18;
    static constexpr int kBallsLeftRow = 2;
    static constexpr float kTrackWidth = 450;
    static constexpr float kTrackHeight = 21;
    static constexpr float kBoxWidth = 120;
    static constexpr float kBoxHeight = 20;

    engine::Text* TimeText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* LauncharText = nullptr;
    engine::Text* LauncharProgressText = nullptr;
    engine::Text* BoxDescText = nullptr;
    engine::Text* BoxProgressText = nullptr;
    engine::Text* PickTimeText = nullptr;
    engine::Text* StarProgressText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* StartBtn = nullptr;
    engine::Node* Reward = nullptr;
    engine::Node* Launchar = nullptr;
    engine::Node* IconParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* PointParent = nullptr;
    engine::Node* PointItem = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* BoxProgress = nullptr;
    engine::Node* Content = nullptr;
    engine::SkeletonAnimation* LauncharAnimation1 = nullptr;
    engine::SkeletonAnimation* LauncharAnimation2 = nullptr;
    engine::Node* BinggoComplete = nullptr;
    engine::Node* BinggoBlack = nullptr;
    engine::SkeletonAnimation* BinggoAnimation = nullptr;
    engine::Node* BinggoStar = nullptr;
    engine::Node* Star = nullptr;
    engine::SkeletonAnimation* FinishAnimation = nullptr;
    bool IsLaunchar = false;

    static const PartTable<BinggoPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void UpdateCall() override;
    void OnClickedCloseBtn() override;

    void OnClickedItemBtn(int index, engine::Vec3 position, bool isBingo);
    void CreateEffect(engine::Vec3 position);
    void BingoAnimation(int column, int row, const std::vector<int>& list1, const std::vector<int>& list2,
                        const std::vector<int>& flags);
    void BallPickAnimation(engine::Vec3 start, int count);
    int GridCount() const;
    void TwoGuideInit();
    std::vector<CommodityItem> GetReward();
    void UpdateLaunchar();

    void OnClickedBoxBtn();
    void OnClickedFinalBtn();
    void OnClickedHideRewardBtn();
    void OnClickedShowRewardBtn();
    void OnClickedInfoBtn();
    void OnClickedPickBtn();
    void OnClickedStartBtn();

    // The cell widget at `index`, or null.
    engine::Node* Cell(int index) const;

private:
    const BinggoItemConfigs* LevelRow() const;
    int StageCount() const;
    PoolMgr* Pool() const;
    void CheckFinish();
    void GuideInit();
    void CheckStartBtn();
    void CheckStartBtnDelay();
    void HideRewardBox();
    void PointInit();
    void BoxInit();
    void ContentInit();
    void BinggoCompleteInit();
    void UpdateStarProgress();
    void LauncharAnimation(engine::Vec3 target, std::function<void()> arrived);
    void LaunchLanded(int index, bool isBingo);
    void SecondBingoAnimation();
    void ThreeBingoAnimation();
    void FourAnimation();
    // Pays the reached stages and, with a full track, the level-up (and the final reward after
    // the last level), then saves once; true when the level was complete.
    bool PayStages(std::vector<CommodityItem>& list);
    void FinishLevelAnimation();
    void UpdatePanel();
    void RewardAnimation(const std::vector<CommodityItem>& list, engine::Vec3 position);
    void IconAnimation();
    void ClosePanel();
    void ReturnChildren(engine::Node* parent, const std::string& pool);
};

}  // namespace game
