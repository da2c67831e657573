/*
 * Holds the shop's layout sums and its purchase bookkeeping. A bought good is one code in the
 * record's Exchange list, written by Pay and searched by Bought, which Clickable and StageComplete
 * build on. Stage and good must therefore be numbered the same way in all of them.
 */
#include "events/monopoly/MonopolyShopRules.h"

#include <algorithm>


namespace game {
namespace {

// Deep enough to read on the light price plate at the body text ratio.
constexpr engine::Color kAffordable{30 / 255.0f, 90 / 255.0f, 40 / 255.0f, 1};
constexpr engine::Color kShort{140 / 255.0f, 40 / 255.0f, 30 / 255.0f, 1};

}  // namespace

int MonopolyShopRules::RowCount(const MonopolyConfigs& configs, int point) {
    // With 5 configured stages, point 2 shows 5 rows and point 4 shows 6.
    return std::max(static_cast<int>(configs.List.size()), point + 2);
}

int MonopolyShopRules::Lines(const MonopolyItemConfigs& stage) {
    // Rounds up: 4 goods make (4 + 2) / 3 = 2 lines.
    return (static_cast<int>(stage.Reward.size()) + kPerLine - 1) / kPerLine;
}

engine::Vec2 MonopolyShopRules::BgSize(const MonopolyItemConfigs& stage) {
    return {kRowWidth, kLine * static_cast<float>(Lines(stage)) + kRowExtra};
}

engine::Vec2 MonopolyShopRules::ContentSize(const MonopolyItemConfigs& stage) {
    return {kRowWidth, kLine * static_cast<float>(Lines(stage))};
}

engine::Vec3 MonopolyShopRules::CellPosition(int index, float contentHeight) {
    // In a content 532 high, index 4 is the middle of the second line: x = 0, y = 266 - 266 - 133
    // = -133.
    return {kPitch * static_cast<float>(index % kPerLine) - kPitch,
            0.5f * contentHeight - kLine * static_cast<float>(index / kPerLine) - kLine / 2, 0};
}

bool MonopolyShopRules::Bought(const MonopolyData& data, int stage, int good) {
    // Codes stay distinct only below 100 goods a stage.
    return std::find(data.Exchange.begin(), data.Exchange.end(), Code(stage, good)) != data.Exchange.end();
}

engine::Color MonopolyShopRules::PriceColor(const MonopolyData& data, int price) {
    return data.Snowball >= price ? kAffordable : kShort;
}

bool MonopolyShopRules::StageComplete(const MonopolyData& data, const MonopolyItemConfigs& stage, int index) {
    for (int i = 0; i < static_cast<int>(stage.Reward.size()); ++i)
        if (!Bought(data, index, i)) return false;
    return true;
}

MonopolyShopRules::Buy MonopolyShopRules::Pay(MonopolyData& data, const MonopolyItemConfigs* stage, int index,
                                              int good) {
    // Both refusals return before the record changes. Whether the good is unlocked or already
    // bought is not tested here; Clickable answers that.
    if (!stage || good < 0 || good >= static_cast<int>(stage->Reward.size()) ||
        good >= static_cast<int>(stage->Exchange.size()))
        return Buy::Missing;
    const int price = stage->Exchange[static_cast<size_t>(good)];
    if (data.Snowball < price) return Buy::Short;
    data.Snowball -= price;
    data.Exchange.push_back(Code(index, good));
    return Buy::Bought;
}

void MonopolyShopRules::NextStage(MonopolyData& data) {
    data.Grid = 1;
    data.Point += 1;
}

}  // namespace game
