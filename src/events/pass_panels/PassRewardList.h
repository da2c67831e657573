#pragma once

#include <vector>

#include "core/CommodityItem.h"
#include "core/data/PieceData.h"

namespace game {

class GameDataMgr;
struct TreasuremapItemConfigs;

// Which leftover pieces an end panel pays out, from the event board's chest or from the board.
enum class PieceRule {
    Currency,        // coin, gem and energy pieces
    CurrencyOrShop,  // those, and pieces whose merge row's Shop holds 1
    NotTreasure,     // every piece but those of the treasure chain
};

// What the end panels list: the reached rows of a pass, and the rewards and pieces merged by
// (Type, ItemId) in the order of their first appearance.
class PassRewardList {
public:
    static constexpr int kCoin = 21;
    static constexpr int kGem = 22;
    static constexpr int kEnergy = 23;
    static constexpr int kTreasure = 43;
    static constexpr int kVipOffset = 100;

    // The claims of a player record, as the pass row writes them.
    struct Claims {
        bool IsVip = false;
        bool IsSuperVip = false;
        const std::vector<int>* Get = nullptr;
        int superOffset = 1000;
        bool Holds(int code) const;
    };
    // The leftover pieces and the rules that pick them.
    struct Leftovers {
        const std::vector<int>* Chest = nullptr;
        const std::vector<PieceData>* Board = nullptr;
        PieceRule chestRule = PieceRule::Currency;
        PieceRule boardRule = PieceRule::Currency;
    };

    // Row i is reached when the counts of rows 0 to i add up to at most `points`; every row is
    // tested, so one short of its sum does not end the walk.
    static std::vector<int> ReachedRows(const std::vector<TreasuremapItemConfigs>& rows, int points);
    static void AddReward(std::vector<CommodityItem>& list, const CommodityItem& reward);
    static void AddPiece(std::vector<CommodityItem>& list, int itemId);
    // The VIP (track 1) or super (track 2) rewards of every reached row.
    static std::vector<CommodityItem> Track(const std::vector<TreasuremapItemConfigs>& rows, int points, int track);
    // The codes a bought track pays for: every reached row's, on top of what Get holds.
    static std::vector<int> TrackCodes(const std::vector<TreasuremapItemConfigs>& rows, int points, int offset,
                                       const std::vector<int>& get);
    // Everything left to collect: unclaimed reached rewards, then chest pieces, then board pieces.
    static std::vector<CommodityItem> Final(const std::vector<TreasuremapItemConfigs>& rows, int points,
                                            const Claims& claims, const Leftovers& leftovers,
                                            const GameDataMgr* tables);
    static bool Picks(PieceRule rule, int itemId, const GameDataMgr* tables);
};

}  // namespace game
