/*
 * Feeds the shared level list panel with the pinball track: its row count, each row's rewards and
 * the last row's rewards for the chest, looked up in the event's configs. The level is worked out
 * once, at `Init`, from the record's points.
 */
#include "events/pinball/PinballRewardPanel.h"

#include "core/ConfigMgr.h"
#include "core/data/PinballData.h"
#include "events/pinball/PinballConfigs.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballRules.h"

namespace game {

void PinballRewardPanel::Init(const std::any& data) {
    // Set before the base `Init`, so that `DoneLevels` answers for the current points from then
    // on.
    Index = PinballRules::LevelOf(PinballEvent::Configs().List, PinballEvent::Data().New).level;
    LevelListPanel::Init(data);
}

int PinballRewardPanel::Rows() const { return PinballEvent::Configs().Rows(); }

const std::vector<CommodityItem>* PinballRewardPanel::LevelReward(int index) const {
    const auto& rows = PinballEvent::Configs().List;
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(index)].Items : nullptr;
}

const std::vector<CommodityItem>& PinballRewardPanel::FinalReward() const {
    static const std::vector<CommodityItem> none;
    const auto& rows = PinballEvent::Configs().List;
    return rows.empty() ? none : rows.back().Items;
}

int PinballRewardPanel::BoxAnimationId() const { return ConfigMgr::PinballBoxAnimationId; }

}  // namespace game
