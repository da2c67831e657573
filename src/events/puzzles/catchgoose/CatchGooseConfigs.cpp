/*
 * Loads the reward track from its config asset on first use, keeps it for the program's life, and
 * copies out the rows' items in track order.
 */
#include "events/puzzles/catchgoose/CatchGooseConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

std::vector<std::vector<CommodityItem>> CatchGooseConfigs::Items() const {
    std::vector<std::vector<CommodityItem>> rows;
    rows.reserve(List.size());
    for (const BaileyActivityItemConfigs& row : List) rows.push_back(row.Items);
    return rows;
}

const CatchGooseConfigs& CatchGooseConfigs::Shipped() {
    static const CatchGooseConfigs configs = LoadConfigAsset<CatchGooseConfigs>(kAsset);
    return configs;
}

}  // namespace game
