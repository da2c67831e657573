#pragma once

#include <vector>

#include "events/common/LevelListPanel.h"

namespace engine {
class Node;
}

namespace game {

// The grid shooter's level list: the levels the points have reached, a bar through the list
// standing where the points are, the list scrolled to the next level, and the final box.
class FortuneRewardPanel : public LevelListPanel {
public:
    static constexpr float kRowSpacing = 220;
    static constexpr float kView = 886;

    engine::Node* Progress = nullptr;
    engine::Node* Bottom = nullptr;
    int Level = -1;  // the last level reached, -1 for none

    void AwakeInit() override;
    void Init(const std::any& data) override;

protected:
    Texts TextRows() const override { return {491, 3059, 514}; }
    int Rows() const override;
    const std::vector<CommodityItem>* LevelReward(int index) const override;
    const std::vector<CommodityItem>& FinalReward() const override;
    int DoneLevels() const override { return Level + 1; }
    int BoxAnimationId() const override;
};

}  // namespace game
