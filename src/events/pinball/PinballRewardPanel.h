#pragma once

#include <vector>

#include "events/common/LevelListPanel.h"

namespace game {

// The track's level list: the levels below the one the points stand in are done; the chest
// holds the last level's rewards.
class PinballRewardPanel : public LevelListPanel {
public:
    // The level the player is in.
    int Index = 0;

    void Init(const std::any& data) override;

protected:
    Texts TextRows() const override { return {491, 492, 514}; }
    int Rows() const override;
    const std::vector<CommodityItem>* LevelReward(int index) const override;
    const std::vector<CommodityItem>& FinalReward() const override;
    int DoneLevels() const override { return Index; }
    int BoxAnimationId() const override;
};

}  // namespace game
