#pragma once

#include <any>
#include <functional>
#include <vector>

#include "engine/Math.h"
#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

class CastleTaskItem;
class FeierPassItem;
struct CastleRow;

// The task track's main panel: the reward track as a column of the season pass's rows with a
// bar down the column, the level badge, the VIP offer and today's tasks. It opens the claim
// panel when a step is claimable and plays the points flight and the bar's climb after it.
class CastlePanel : public TickingPanel {
public:
    static constexpr float kRowHeight = 200;
    static constexpr float kBadgeWidth = 546;
    static constexpr float kViewHalf = 434;
    static constexpr float kRowPause = 0.4f;
    static constexpr float kGlowTop = 0;
    static constexpr float kGlowBottom = -800;

    explicit CastlePanel(const CastleRow& row) : row_(&row) {}

    engine::Text* TitleText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* Desc1Text = nullptr;
    engine::Text* Desc2Text = nullptr;
    engine::Text* Desc3Text = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* LevelText = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* ProgressBottom = nullptr;
    engine::Node* ProgressTop = nullptr;
    engine::Node* Items = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* ShowProgressTop = nullptr;
    engine::Image* LevelBg = nullptr;
    engine::Image* Icon = nullptr;
    engine::Node* VipBtn = nullptr;
    engine::Image* VipBg = nullptr;
    engine::Node* TaskContent = nullptr;
    engine::Node* TaskItem = nullptr;
    engine::Node* ReguiarItem = nullptr;
    engine::Node* CompleteCastleTaskItem = nullptr;

    int Level = -1;
    int LastLevel = -1;
    int ProgressCount = 0;
    int CastleTaskItemCount = 0;
    int TargetCount = 0;
    std::vector<float> Distance;
    std::vector<FeierPassItem*> List;
    std::vector<CastleTaskItem*> TaskList;
    bool IsShowCompletePanel = false;
    std::function<void()> CastleAnimationFinishCall;

    static const PartTable<CastlePanel>& Parts();
    void AwakeInit() override;
    void Init(const std::any& data) override;
    void ShowAni(std::function<void()> call = nullptr) override;
    void HideAni(std::function<void()> call = nullptr) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;
    void Update() override;

    void LevelInit();
    void LastInit();
    void VipBtnInit();
    void Move();
    void Refresh();
    void RefreshTask();
    void ShowCompletePanel();
    // The points flight: `count` icons (at most five) fly to the badge, then the bar climbs.
    void CastleAnimation(int count, engine::Vec3 position, std::function<void()> finish);
    void CastleAnimationFinish();
    void StartAnimation();
    void ProgressAnimation(int index, float height);
    void ProgressAnimationFinish(int index);
    void FinishAnimation();
    void CastleContentInit();
    void CastleTaskInit();
    void CastleTaskComplete();
    void GuideInit();
    void FinishGuide();
    void OnClickedBuyBtn();
    // Shows each row's VIP glow while its VIP reward waits and it lies on screen.
    void GlowCheck();

    // A reached row whose VIP reward is not claimed.
    bool IsGetReward(int index) const;
    const CastleRow& row() const { return *row_; }
    float ContentY() const;
    float BarHeight() const;
    bool Glows(int index) const;

private:
    float Clamp(float y) const;
    void RowInit(int index, int level);
    void SetIcon(int index, bool reached) const;
    void MoveContent(float y, float seconds);
    const CastleRow* row_;
    std::vector<engine::Node*> glows_;
};

}  // namespace game
