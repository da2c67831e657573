#pragma once

#include <vector>

#include "core/CommodityItem.h"

namespace game {

class CanvasMgr;
class TreasurePanel;
struct ToolPackRow;
struct TreasureConfigs;
struct TreasureData;
struct TreasureInfo;
struct TreasureItemsConfigs;

// The ice board's ties to the running game: its record and schedule, the shipped walls, the
// top bar's button, the prize as paid, its pack and the order strip's card.
class TreasureEvent {
public:
    static constexpr const char* kConfigsPath = "configs/TreasureConfigs";
    static constexpr const char* kPanel = "TreasurePanel";
    static constexpr const char* kPackPanel = "TreasurePackPanel";
    static constexpr const char* kTaskItem = "TreasureTaskItem";

    static TreasureData& Data();
    static const TreasureInfo& Schedule();
    // The walls; no rows (and a log line) when the asset is missing.
    static const TreasureConfigs& Configs();
    // Row `level`, or null past the shipped rows.
    static const TreasureItemsConfigs* Row(int level);
    static bool IsShown();
    // The event's end has passed by the game clock (at `End` itself it still runs).
    static bool Ended();

    // The server's prize as it can be paid (a piece without its merge row, or too many, is one
    // piece 115, logged).
    static CommodityItem Prize();
    // Level `level`'s reward as paid: Type 4 entries are the prize.
    static std::vector<CommodityItem> RewardList(int level);

    static const ToolPackRow& Pack();

    // The card's hammers and tip, and its countdown and visibility, while the main board shows.
    static void RefreshCardCount();
    static void RefreshCardTime();

    static TreasurePanel* Panel(const CanvasMgr& mgr);
};

}  // namespace game
