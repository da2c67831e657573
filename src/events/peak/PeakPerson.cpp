#include "events/peak/PeakPerson.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PeakData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/common/PeakConfigs.h"
#include "events/peak/PeakRules.h"
#include "ui/NodeLookup.h"
#include "ui/RewardSlotRow.h"

namespace game {

PeakPerson PeakPerson::Of(const WorldRankUser& row) {
    if (row.userid == RecordOf(Player().UserLoginSave).userid) return Self();
    return {row.integral, row.nickname, row.json_userid, row.json_frame_id};
}

PeakPerson PeakPerson::Self() {
    const auto& setting = RecordOf(Player().SettingData);
    return {RecordOf(Player().PeakData).Count, PeakRules::ShownName(setting.Name), setting.HeadIndex, setting.FrameIndex};
}

void PeakPerson::ShowPictures(engine::Image* headImage, engine::Image* frameImage) const {
    // The row's layout sizes the pictures; the portraits' own size is far larger than a row.
    if (headImage) headImage->SetSprite("icon/head_icon_" + std::to_string(head));
    if (frameImage) frameImage->SetSprite("icon/frame_icon_" + std::to_string(frame));
}

namespace {

// The slot is scaled to fit its picture, whose own size differs from item to item; its count is
// not, so every count reads the same size, just under the picture as drawn.
void KeepCountSize(const engine::Node& slot, engine::Node* text) {
    const engine::Vec3 scale = slot.localScale();
    if (!text || scale.x <= 0 || scale.y <= 0) return;
    text->SetLocalScale({1 / scale.x, 1 / scale.y, 1});
    text->SetLocalPosition({0, -slot.size().y / 2 - text->size().y / 2 / scale.y, 0});
}

}  // namespace

void ShowBandRewards(const PeakItemConfigs* band, engine::Node* const* slots, int count, float fit) {
    const int rewards = band ? static_cast<int>(band->Reward.size()) : 0;
    const UtilTools& tools = UtilTools::getInstance();
    for (int k = 0; k < count; ++k) {
        engine::Node* slot = slots[k];
        if (!slot) continue;
        slot->SetActive(k < rewards);
        if (k >= rewards) continue;
        const CommodityItem& reward = band->Reward[static_cast<size_t>(k)];
        auto* image = slot->GetComponent<engine::Image>();
        tools.SetSprite(image, reward);
        UtilTools::SetAdaptIconSize(image, {fit, fit});
        engine::Node* text = slot->Find("text");
        UtilTools::SetText(text ? text->GetComponent<engine::Text>() : nullptr, reward, "");
        KeepCountSize(*slot, text);
        const bool piece = reward.Type == CommodityType::Piece && tools.MergeItemInfo;
        RewardSlotRow::ShowLevel(slot->Find("level"), piece ? tools.MergeItemInfo(reward.ItemId) : nullptr);
    }
}

}  // namespace game
