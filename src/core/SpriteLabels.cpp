/*
 * Builds the labels once, in the constructor: a first pass takes each chain's initial from its
 * level 1 item, since higher levels may come earlier in the table, and a second joins it to the
 * level.
 */
#include "core/SpriteLabels.h"

#include <map>

#include "core/GameDataMgr.h"
#include "engine/Utf8.h"

namespace game {

SpriteLabels::SpriteLabels(const GameDataMgr& tables) {
    const auto& items = tables.MergeItemInfoExcelData.items;
    // A chain is named by its first level's item.
    std::map<int, std::string> chainInitial;
    for (const auto& row : items) {
        if (row.Level != 1 || chainInitial.count(row.MergeType)) continue;
        const std::string name = tables.BackLanuageText(row.NameRow(), 0);
        if (!name.empty()) chainInitial[row.MergeType] = engine::Utf8::Truncate(name, 1);
    }
    for (const auto& row : items) {
        if (row.Icon.empty() || labels_.count(row.Icon)) continue;
        const auto chain = chainInitial.find(row.MergeType);
        const std::string initial = chain != chainInitial.end() ? chain->second : std::string("?");
        // With a first item named Shell, level 3 gets S3, or ?3 if the chain has no name; an
        // icon's first row wins.
        labels_[row.Icon] = initial + std::to_string(row.Level);
    }
}

std::string SpriteLabels::Label(const std::string& sprite) const {
    const auto it = labels_.find(sprite);
    return it == labels_.end() ? std::string() : it->second;
}

}  // namespace game
