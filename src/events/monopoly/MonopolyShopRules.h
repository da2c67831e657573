#pragma once

#include "core/data/MonopolyData.h"
#include "engine/Math.h"
#include "events/monopoly/MonopolyConfigs.h"

namespace game {

// The exchange shop's rules that hold no scene: how many stage rows it shows, how a row lays out
// its goods, what a cell shows and what buying a good changes.
class MonopolyShopRules {
public:
    static constexpr int kPerLine = 3;
    static constexpr float kLine = 266;
    static constexpr float kPitch = 208;
    static constexpr float kRowWidth = 618;
    static constexpr float kRowExtra = 74;
    static constexpr int kStageCode = 100;

    // At least one locked row after the current stage; stages past the list repeat its last row.
    static int RowCount(const MonopolyConfigs& configs, int point);
    static int Lines(const MonopolyItemConfigs& stage);
    static engine::Vec2 BgSize(const MonopolyItemConfigs& stage);
    static engine::Vec2 ContentSize(const MonopolyItemConfigs& stage);
    static engine::Vec3 CellPosition(int index, float contentHeight);

    static int Code(int stage, int good) { return good + kStageCode * stage; }
    static bool Bought(const MonopolyData& data, int stage, int good);
    static bool Unlocked(const MonopolyData& data, int stage) { return data.Point >= stage; }
    static bool Clickable(const MonopolyData& data, int stage, int good) {
        return Unlocked(data, stage) && !Bought(data, stage, good);
    }
    static engine::Color PriceColor(const MonopolyData& data, int price);
    static bool StageComplete(const MonopolyData& data, const MonopolyItemConfigs& stage, int index);

    enum class Buy { Bought, Short, Missing };
    // Takes the price and records the good; the caller pays the good and saves.
    static Buy Pay(MonopolyData& data, const MonopolyItemConfigs* stage, int index, int good);
    // The stage row is complete: the next stage starts from the first cell.
    static void NextStage(MonopolyData& data);
};

}  // namespace game
