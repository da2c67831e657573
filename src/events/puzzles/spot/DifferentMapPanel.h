#pragma once

#include <any>

#include "events/common/PuzzleLifeBar.h"
#include "ui/BasePanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Text;
}

namespace game {

struct SpotTwin;
class PoolMgr;

// The home of either spot event: the lives, and one row per level of the chapter that holds
// the next level (won with its reward to claim, current, or locked). A row starts its level
// for a life. "DifferentMapPanel" lists a chapter of the differences, "SeekGoodsMapPanel" every
// level of the goods.
class DifferentMapPanel : public BasePanel {
public:
    static constexpr float kLifeScale = 0.62f;
    static constexpr float kRowPitch = 300;
    static constexpr float kGuideDelay = 0.4f;
    static constexpr int kLockedRow = 520;
    static constexpr int kLockedToast = 521;
    static constexpr int kCompleteRow = 54;
    static constexpr int kClaimRow = 388;
    static constexpr int kSeekLevelRow = 35;
    static constexpr int kSeekTitleRow = 39104;
    static constexpr engine::Vec2 kPictureBox{348, 264};
    static constexpr engine::Vec2 kRewardBox{50, 50};

    engine::Text* TitleText = nullptr;
    engine::Text* LifeText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Node* LifeTimeBg = nullptr;
    engine::Node* LifeAdd = nullptr;
    engine::Node* LifeBtn = nullptr;
    engine::Node* LifeIcon = nullptr;
    engine::Node* SubsectionContent = nullptr;
    engine::Node* SubsectionItem = nullptr;
    int Index = 0;  // the chapter shown
    int Supplement = 0;  // its first global level

    static const PartTable<DifferentMapPanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;

    void OnClickedAddLiftBtn();
    void OnClickedHideBtn();
    void OnClickedJumpBtn(int n);
    void OnClickedGetBtn(int n);
    void GuideInit();
    void GuideTwoInit();
    void LifeAnimation(engine::Vec3 from, int count);
    void UpdateCall();

    // The row of global level n when shown; null otherwise.
    engine::Node* Row(int n) const;
    const SpotTwin& twin() const;

private:
    void SubsectionInit();
    void RowInit(engine::Node* row, int n);
    void SetSubsectionContentY();
    void ShowGuide(int step);
    PuzzleLifeBar LifeBar() const;

    const SpotTwin* twin_ = nullptr;
    PoolMgr* pool_ = nullptr;
    int rows_ = 0;
};

}  // namespace game
