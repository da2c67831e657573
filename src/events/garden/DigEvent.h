#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

class CanvasMgr;
class DigPanel;
struct BaileyActivityConfigs;
struct DigRow;
struct GardenData;
struct GardenInfo;

// The dig boards' ties to the running game: the record, the shipped level rewards, the top
// bar's button, the level generator and the order strip's card.
class DigEvent {
public:
    static constexpr const char* kLevelsPath = "configs/GardenData";

    static GardenData& Data(const DigRow& row);
    static const GardenInfo& Schedule(const DigRow& row);
    // The level rewards both events read; no rows (and a log line) when the asset is missing.
    static const BaileyActivityConfigs& Levels();
    static int Rows();
    static bool IsShown(const DigRow& row);
    static bool Finished(const DigRow& row);

    // Draws the layout of the record's level and saves.
    static void UpdateData(const DigRow& row);
    // Level `level`'s rewards as this player is paid them.
    static std::vector<CommodityItem> RewardList(int level);

    // The card's tools and badge, and its countdown and visibility, while the main board shows.
    static void RefreshCardCount(const DigRow& row);
    static void RefreshCardTime(const DigRow& row);

    static DigPanel* Panel(const DigRow& row, const CanvasMgr& mgr);
};

}  // namespace game
