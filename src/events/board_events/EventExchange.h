#pragma once

#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "events/board_events/AliceConfigs.h"

namespace game {

struct AliceData;

// The rules of an event's exchange track over its record: which levels the panel lists, what
// an item slot shows, buying, the level payout and where the list rests.
class EventExchange {
public:
    static constexpr int kRows = 7;
    static constexpr int kNotEnoughRow = 563;

    enum class Buy { Bought, NotEnough, Skin, Locked, Owned, Missing };
    struct Slot {
        bool bought = false;
        bool locked = false;
        bool affordable = false;
        bool greenPrice = false;  // the price in green; grey-blue otherwise
        bool showPrice = false;
        bool buyableBg = false;  // background 0; background 1 otherwise
    };

    EventExchange(const AliceConfigs& track, AliceData& data) : track_(track), data_(data) {}

    static std::string Key(int level, int index) { return std::to_string(level) + "_" + std::to_string(index); }
    int Levels() const { return static_cast<int>(track_.List.size()); }
    // The first level the seven rows show: the last seven stay once the track nears its end.
    int FirstRow() const;
    bool Bought(int level, int index) const;
    Slot SlotOf(int level, int index) const;
    // Buys an item that is not a skin: takes the price and records the key. A skin answers
    // `Skin` and changes nothing (the skin dialog buys it).
    Buy BuyItem(int level, int index);
    // When every item of the current level is bought and its rewards were not paid: records
    // the payout, raises `Level` and returns the rewards to pay; otherwise empty.
    std::vector<CommodityItem> CheckReward();
    // The tip of the strip card: an item of the current level with a price of 1 or more that
    // the coins reach and that is not bought.
    bool Tip() const;
    // Rows above the current level's row when the panel was filled at `normal`.
    int RowsAbove(int normal) const;
    // The list row of the newly current level after a payout, or -1 when the panel closes.
    int UnlockRow(int normal) const;

private:
    const AliceItemDataConfigs* Item(int level, int index) const;

    const AliceConfigs& track_;
    AliceData& data_;
};

}  // namespace game
