/*
 * Shows the level list with its bar and scroll position. AwakeInit sizes the list and places the
 * rows once from the number of levels; Init then works out the reached level from the points,
 * hands over to the base class and sets the bar and the scroll. The base gets its data through the
 * overrides, which read the event's configs.
 */
#include "events/fortune/FortuneRewardPanel.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/data/FortuneData.h"
#include "engine/Node.h"
#include "events/fortune/FortuneConfigs.h"
#include "events/fortune/FortuneEvent.h"
#include "events/fortune/FortuneRules.h"
#include "ui/NodeLookup.h"

namespace game {
namespace {

constexpr float kBarWidth = 28;
constexpr float kTrackWidth = 42;

}  // namespace

void FortuneRewardPanel::AwakeInit() {
    LevelListPanel::AwakeInit();
    Progress = NodeLookup::NodeAt(*node(), "bg/Scroll/Content/Bottom/Progress", "FortuneRewardPanel");
    Bottom = NodeLookup::NodeAt(*node(), "bg/Scroll/Content/Bottom", "FortuneRewardPanel");
    // The rows at their pitch and the track from the list's top through their centres, all in
    // the scrolled content, so the bar's fill stays level with the rows it has reached.
    const int n = Rows();
    const float height = FortuneRules::ListHeight(n);
    for (engine::Node* list : {Content, Items})
        if (list) list->SetSize({list->size().x, height});
    for (int i = 0; Items && i < Items->childCount(); ++i) {
        // Row positions are measured from the list's centre: three rows make a list 650 high with
        // rows at 220, 0 and -220.
        engine::Node* row = Items->GetChild(i);
        row->SetLocalPosition({row->localPosition().x, FortuneRules::ListRowY(n, i), 0});
    }
    if (Bottom) Bottom->SetSize({kTrackWidth, FortuneRules::ListTrackHeight(n)});
}

void FortuneRewardPanel::Init(const std::any& data) {
    const auto& rows = FortuneEvent::Configs().List;
    const FortuneListBar bar = FortuneRules::RewardListBar(rows, FortuneEvent::Data().ProgressCount);
    // Set before the base Init, because DoneLevels answers from Level and would otherwise report
    // the level of an earlier opening.
    Level = bar.level;
    LevelListPanel::Init(data);
    if (Progress) Progress->SetSize({kBarWidth, bar.height});
    if (Content) Content->SetLocalPosition({0, FortuneRules::ListScroll(Rows(), Level), 0});
}

int FortuneRewardPanel::Rows() const { return FortuneEvent::Configs().Rows(); }

// Points into the shared configs, so the caller does not own the result; an index outside the list
// gives null.
const std::vector<CommodityItem>* FortuneRewardPanel::LevelReward(int index) const {
    const auto& rows = FortuneEvent::Configs().List;
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[static_cast<size_t>(index)].Items : nullptr;
}

const std::vector<CommodityItem>& FortuneRewardPanel::FinalReward() const { return FortuneEvent::Configs().Reward; }

int FortuneRewardPanel::BoxAnimationId() const { return ConfigMgr::FortuneBoxAnimationId; }

}  // namespace game
