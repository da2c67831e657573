#pragma once

#include <any>
#include <string>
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

// The Baby track: the steps of the current baby bought one by one with tokens, the sections'
// rewards on the bar beside it, the partner whose moves take steps too, and the baby's figure
// growing with the steps. A finished baby shows in the completion panel, then the next starts.
class BabyPanel : public TickingPanel {
public:
    static constexpr const char* kName = "BabyPanel";
    static constexpr int kTitleRow = 951;
    static constexpr int kMatchBtnRow = 953;
    static constexpr int kMatchDescRow = 954;
    static constexpr int kCollectRow = 955;
    static constexpr float kBarHeight = 680;
    static constexpr float kBarWidth = 20;
    static constexpr float kCellFit = 90;
    static constexpr float kMarkerFit = 80;
    static constexpr int kNameShown = 6;
    // The match: the partner's box rises, sixteen heads roll by, the lock rattles and drops.
    static constexpr engine::Vec2 kOtherBase{114, -549};
    static constexpr engine::Vec2 kLockBase{0, -748};
    static constexpr float kOtherRise = 150;
    static constexpr float kOtherLift = 1.2f;
    static constexpr float kRiseSeconds = 0.3f;
    static constexpr float kSettleSeconds = 0.15f;
    static constexpr float kSettleDelay = 0.2f;
    static constexpr int kRollPasses = 16;
    static constexpr int kHeads = 25;
    static constexpr float kHeadStep = 148;
    static constexpr float kRollSeconds = 0.05f;
    static constexpr float kRollSlowing = 0.015f;
    static constexpr int kShakePasses = 7;
    static constexpr float kShakeMin = 3;
    static constexpr float kShakeMax = 5;
    static constexpr float kShakeSeconds = 0.15f;
    static constexpr float kLockJump = 80;
    static constexpr float kLockDrop = -200;
    // A bought step: the baby steps forward, a light flashes, it takes its new pose.
    static constexpr const char* kFlashLight = "prefab/FlashLight";
    static constexpr float kFigureForward = -120;
    static constexpr float kFigureGrown = 1.2f;
    static constexpr float kForwardDelay = 0.3f;
    static constexpr float kForwardSeconds = 0.3f;
    static constexpr float kGrowFigureSeconds = 0.4f;
    static constexpr float kLightScale = 2;
    static constexpr float kLightSeconds = 2;
    static constexpr float kBackDelay = 1.5f;
    static constexpr float kBackSeconds = 0.3f;

    engine::Text* TitleText = nullptr;
    engine::Text* CollectText = nullptr;
    engine::Text* MathchBtnText = nullptr;
    engine::Text* MatchDescText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* PickText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Node* Icon = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* ProgressContent = nullptr;
    engine::Node* ProgressItem = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* RoleParent = nullptr;
    engine::Node* EffectParent = nullptr;
    engine::Node* Match = nullptr;
    engine::Node* MatchBtn = nullptr;
    engine::Image* SelfHead = nullptr;
    engine::Text* SelfNameText = nullptr;
    engine::Node* Other = nullptr;
    engine::Node* OtherBg = nullptr;
    engine::Text* OtherNameText = nullptr;
    engine::Image* Head1 = nullptr;
    engine::Image* Head2 = nullptr;
    engine::Node* Lock = nullptr;
    std::vector<int> List;       // the current baby's step prices
    std::vector<int> PointList;  // its sections' running ends

    static const PartTable<BabyPanel>& Parts();
    // A name of 7 or more characters shows its first 6 and "...".
    static std::string ShortName(const std::string& name);

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

    void OnClickedItemBtn(int index);
    void OnClickedMatchBtn();
    void OnClickedHelpBtn();
    void OnClickedPickBtn();
    void OnClickedCollectBtn();
    void BabyPickAnimation(engine::Vec3 position, int count);
    void GuideTwoInit();
    void GuideFourInit();
    void CheckReward();

private:
    void DataInit();
    void ContentInit();
    void ProgressInit();
    void MatchInit();
    void RoleInit();
    void CountInit();
    void GuideInit();
    void ShowGuide(int step, engine::Node* at);
    void CheckFinish();
    void Refresh();
    void HeadRoll(int n, int side);
    void LockShake(int pass);
    void MatchFinish();
    void StepAnimation();
    void StepPose();
    void StepFinish();
    int listened_ = 0;
};

}  // namespace game
