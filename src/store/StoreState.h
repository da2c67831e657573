#pragma once

#include <vector>

#include "core/data/StoreSavePieceData.h"

namespace game {

struct MergeItemInfoExcelItem;
struct PlayerData;
struct StoreConfigs;

// The store's saved state and its rules that need no panel: the day's reset, the piece-shop
// draw, the daily-deal draw and the limited pack's rotation and start-up check.
class StoreState {
public:
    static constexpr int kPieceSlots = 6;
    static constexpr int kOrdinaryCount = 5;
    static constexpr int kLimitedSeconds = 14400;

    // Resets the day's offers and draws the new ones (no save; the daily reset saves).
    // `excludedChains` are the chains of special orders other than the one in progress.
    static void UpdateStoreData(PlayerData& player, const std::vector<MergeItemInfoExcelItem>& items,
                                const StoreConfigs& store, const std::vector<int>& excludedChains);
    // Five distinct ordinary items × 5, then a tool × 1 at r ≤ 0.7 or a sixth ordinary × 5.
    // With too few candidates it fills what it can and logs.
    static std::vector<StoreSavePieceData> DrawPieces(const std::vector<MergeItemInfoExcelItem>& items,
                                                      const std::vector<int>& excludedChains);
    // 1 to 3 distinct rows of the store table with their purchase limits.
    static std::vector<StoreSavePieceData> DrawDaily(const StoreConfigs& store);

    // A new limited-pack record: the next row (0 after the last), ending at time + 14400. Saves.
    static void RefreshLimitPickData(PlayerData& player, int time, int packs);
    // The start-up check; true when the pack's pop-up is to be queued.
    static bool CheckLimitedPick(PlayerData& player, int now, int packs);
};

}  // namespace game
