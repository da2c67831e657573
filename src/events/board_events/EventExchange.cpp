/*
 * Decides what a player may buy on an exchange track and changes the record when a purchase or a
 * level payout goes through. BuyItem spends Count and stores a "level_index" key, and CheckReward
 * reads those keys to see whether the current level is complete before it raises Level. A key
 * holds positions, so reordering levels or items in the track would change what existing records
 * own.
 */
#include "events/board_events/EventExchange.h"

#include <algorithm>

#include "core/data/AliceData.h"

namespace game {

int EventExchange::FirstRow() const { return std::max(0, std::min(data_.Level, Levels() - kRows)); }

const AliceItemDataConfigs* EventExchange::Item(int level, int index) const {
    if (level < 0 || level >= Levels()) return nullptr;
    const auto& items = track_.List[level].Items;
    return index >= 0 && index < static_cast<int>(items.size()) ? &items[index] : nullptr;
}

bool EventExchange::Bought(int level, int index) const {
    const std::string key = Key(level, index);
    return std::find(data_.GetList.begin(), data_.GetList.end(), key) != data_.GetList.end();
}

EventExchange::Slot EventExchange::SlotOf(int level, int index) const {
    Slot s;
    const AliceItemDataConfigs* item = Item(level, index);
    s.bought = Bought(level, index);
    s.locked = data_.Level < level;
    s.affordable = item && data_.Count >= item->Count;
    s.showPrice = !s.bought && !s.locked;
    s.greenPrice = !s.locked && !s.bought && s.affordable;
    s.buyableBg = !s.bought && !s.locked && s.affordable;
    return s;
}

EventExchange::Buy EventExchange::BuyItem(int level, int index) {
    const AliceItemDataConfigs* item = Item(level, index);
    if (!item) return Buy::Missing;
    if (data_.Level < level) return Buy::Locked;
    if (Bought(level, index)) return Buy::Owned;
    // Tested before the price, so a skin is answered as Skin even when the coins fall short.
    if (item->Item.Type == CommodityType::Build) return Buy::Skin;
    if (data_.Count < item->Count) return Buy::NotEnough;
    data_.Count -= item->Count;
    data_.GetList.push_back(Key(level, index));
    return Buy::Bought;
}

std::vector<CommodityItem> EventExchange::CheckReward() {
    const int level = data_.Level;
    if (level < 0 || level >= Levels()) return {};
    const AliceItemConfigs& row = track_.List[level];
    // A level with no items passes this loop and pays out at once. One call handles one level, so
    // a next level that is already complete waits for another call.
    for (int i = 0; i < static_cast<int>(row.Items.size()); ++i)
        if (!Bought(level, i)) return {};
    if (std::find(data_.GetReward.begin(), data_.GetReward.end(), level) != data_.GetReward.end()) return {};
    data_.Level += 1;
    data_.GetReward.push_back(level);
    return row.Rewards;
}

bool EventExchange::Tip() const {
    const int level = data_.Level;
    if (level < 0 || level >= Levels()) return false;
    const auto& items = track_.List[level].Items;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].Count >= 1 && items[i].Count <= data_.Count && !Bought(level, i)) return true;
    return false;
}

int EventExchange::RowsAbove(int normal) const {
    return std::min(kRows, data_.Level - std::min(normal, Levels() - kRows));
}

int EventExchange::UnlockRow(int normal) const {
    // With 20 levels and a panel filled at 3, reaching level 4 gives row 1; reaching level 10
    // gives 7, past the last row, so the answer is -1.
    const int r = data_.Level - std::min(normal, Levels() - kRows);
    return r <= kRows - 1 && data_.Level < Levels() ? r : -1;
}

}  // namespace game
