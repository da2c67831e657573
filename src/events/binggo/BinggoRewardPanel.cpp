/*
 * Feeds the shared level list from the card's configs and the saved record; it keeps no state of
 * its own.
 */
#include "events/binggo/BinggoRewardPanel.h"

#include "core/ConfigMgr.h"
#include "core/data/BinggoData.h"
#include "events/binggo/BinggoConfigs.h"
#include "events/binggo/BinggoEvent.h"

namespace game {

int BinggoRewardPanel::Rows() const { return BinggoEvent::Configs().Rows(); }

// Null when the configs have no such level.
const std::vector<CommodityItem>* BinggoRewardPanel::LevelReward(int index) const {
    const BinggoItemConfigs* level = BinggoEvent::Configs().Level(index);
    return level ? &level->Reward : nullptr;
}

const std::vector<CommodityItem>& BinggoRewardPanel::FinalReward() const { return BinggoEvent::Configs().Reward; }

// Level counts from zero, so the current level's index is also the number of finished levels.
int BinggoRewardPanel::DoneLevels() const { return BinggoEvent::Data().Level; }

int BinggoRewardPanel::BoxAnimationId() const { return ConfigMgr::BinggoBoxAnimationId; }

}  // namespace game
