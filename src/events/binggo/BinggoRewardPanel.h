#pragma once

#include <vector>

#include "events/common/LevelListPanel.h"

namespace game {

// The card's level list: the levels below the current one are done; the chest holds the
// reward of the last level.
class BinggoRewardPanel : public LevelListPanel {
protected:
    Texts TextRows() const override { return {18, 931, 932}; }
    int Rows() const override;
    const std::vector<CommodityItem>* LevelReward(int index) const override;
    const std::vector<CommodityItem>& FinalReward() const override;
    int DoneLevels() const override;
    int BoxAnimationId() const override;
};

}  // namespace game
