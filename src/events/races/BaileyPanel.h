#pragma once

#include <any>
#include <array>

#include "store/TickingPanel.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace game {

// The Bailey track: a bar of steps filled by the coins, each step's rewards under it, and the
// claim of every step reached since the last visit, one after the other, each grown into the
// bar, paid, saved and shown in the reward panel. The end view pays what is left.
class BaileyPanel : public TickingPanel {
public:
    static constexpr const char* kName = "BaileyPanel";
    static constexpr int kTitleRow = 357;
    static constexpr int kBtnRow = 360;
    static constexpr int kEndRow = 344;
    static constexpr int kRewardTitleRow = 18;
    static constexpr std::array<int, 3> kDescRows{361, 362, 363};
    static constexpr float kBarWidth = 630;
    static constexpr float kSegmentHeight = 26;
    static constexpr float kBarY = 3;
    static constexpr float kTopWidth = 490;
    static constexpr float kTopHeight = 56;
    static constexpr float kRewardY = -216;
    static constexpr float kClaimSeconds = 0.3f;
    static constexpr float kProgressSeconds = 0.2f;

    engine::Text* TitleText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Text* TimeText = nullptr;
    engine::Text* EndText = nullptr;
    engine::Node* BoardContent = nullptr;
    engine::Node* BoardItem = nullptr;
    engine::Node* Content = nullptr;
    engine::Node* Item = nullptr;
    engine::Node* RewardContent = nullptr;
    engine::Node* RewardItem = nullptr;
    engine::Node* Top = nullptr;
    engine::Node* End = nullptr;
    engine::Node* Btn = nullptr;
    engine::Node* ProgressIcon = nullptr;
    engine::Node* RoleNode = nullptr;
    engine::SkeletonAnimation* Role = nullptr;
    int LastCount = -1;
    int Count = -1;

    static const PartTable<BaileyPanel>& Parts();

    void AwakeInit() override;
    void Init(const std::any& data) override;
    void OnClickedCloseBtn() override;
    void UpdateCall() override;

    void AnimationInit();
    void AnimationFinish();
    void OnClickedStartBtn();

private:
    void CountInit();
    void IconInit();
    void DescInit();
    void ContentInit();
    void ProgressInit();
    void RewardInit();
    void Claimed(int step);
    engine::Node* Segment(int step) const;
    int Next() const;
    bool isEnd_ = false;
};

}  // namespace game
