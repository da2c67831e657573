#pragma once

#include "core/CommodityItem.h"
#include "engine/Component.h"
#include "events/challenge/ChallengeRules.h"
#include "ui/NodeLookup.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

namespace game {

// One tier of the Challenge panel: its target, reward and state, the lock while the track is
// not bought, and the receive button.
class ChallengeItem : public engine::Behaviour {
public:
    static constexpr float kBarWidth = 390;
    static constexpr float kBarHeight = 30;
    static constexpr engine::Vec3 kLockHome{283, 55, 0};
    static constexpr int kDescRow = 316;
    static constexpr int kBtnRow = 53;

    engine::Image* Bg = nullptr;
    engine::Node* ProgressBottom = nullptr;
    engine::Node* Progress = nullptr;
    engine::Node* Icon = nullptr;
    engine::Image* RewardIcon = nullptr;
    engine::Node* Complete = nullptr;
    engine::Node* Lock = nullptr;
    engine::Node* Btn = nullptr;
    engine::Text* BtnText = nullptr;
    engine::Text* DescText = nullptr;
    engine::Text* CountText = nullptr;
    engine::Text* ProgressText = nullptr;
    engine::Node* Mask = nullptr;
    CommodityItem Target;
    CommodityItem Reward;
    int Index = 0;
    ChallengeRules::TierState SiblingIndex = ChallengeRules::TierState::InProgress;

    static const PartTable<ChallengeItem>& Parts();

    void Awake() override;
    void Init(const CommodityItem& target, const CommodityItem& reward, int index);
    void OnClickedReceiveBtn();
    // The lock shakes and falls; `done` runs when it is down.
    void UnlockAnimation(std::function<void()> done);

private:
    void LockInit();
    void StateInit();
    bool bound_ = false;
};

}  // namespace game
