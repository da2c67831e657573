#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "core/data/FishingData.h"
#include "core/data/PieceData.h"

namespace game {

class GameDataMgr;
struct FishingConfigs;
struct MergeItemInfoExcelItem;

// The Fishing event's rules that need no panel: the main board's drop, the record filler of
// every Fishing piece, the fish draw, what a catch records or pays, the fish list's badges and
// the star milestones.
class FishingRules {
public:
    static constexpr float kDropChance = 0.08f;
    static constexpr int kDropItems[3] = {175, 176, 177};
    static constexpr int kDropWeights[3] = {50, 30, 20};
    static constexpr int kSeaBox = 38;
    static constexpr int kFishHook = 46;
    static constexpr int kBrief = 47;
    static constexpr int kFishBox = 48;
    static constexpr int kFishDiamondBox = 49;
    static constexpr int kFishHookBox = 50;
    static constexpr int kFishRewardBox = 51;
    static constexpr int kBriefResult = 100;
    static constexpr int kGuideItem = 179;
    static constexpr int kMaxRecorded = 8;
    static constexpr int kStarCatches[3] = {1, 3, 7};

    using MergeLookup = std::function<const MergeItemInfoExcelItem*(int itemId)>;

    // The item a draw r in [0, 1] and a weighted pick give, or 0.
    static int DrawChestItem(float r, int pick);
    // One energy-paid main-board output: a lucky draw puts the item into the chest (twice
    // with the output boost) with its points. The weighted `pick` is drawn only for a lucky
    // draw. Returns the item, or 0; no save.
    static int UpdateFishingData(FishingData& record, const GameDataMgr& tables, bool running, bool boost, float r,
                                 const std::function<int()>& pick);
    // A box starts with its first spawn count as charges and its outputs from the first.
    static PieceData GetFishingPieceData(PieceData data, const MergeLookup& mergeInfo);
    // The first board, cells counted from 1, each record through the filler.
    static void InitFishingCheckboardData(FishingData& record, const FishingConfigs& configs, const MergeLookup& mergeInfo);

    // Rarity 1 to 4 of a draw r in [0, 1].
    static int Rarity(float r);
    // A fish of that rarity, `pick` counting among its rows; -1 when the list has none.
    static int PickFish(const FishingConfigs& configs, int rarity, int pick);
    static int RarityCount(const FishingConfigs& configs, int rarity);

    static int CatchCount(const FishingData& record, int fish);
    // What a catch did: recorded (and saved), earned a star, or paid currency instead.
    struct Catch {
        bool recorded = false;
        bool star = false;
        bool paid = false;
        CommodityItem currency;
    };
    // Records the catch into the record; the caller pays `currency` when `paid`.
    static Catch RecordCatch(FishingData& record, const FishingConfigs& configs, int fish);
    static CommodityItem Currency(int rarity);

    // The list entry's badge towards the next star: shown, numerator and denominator.
    struct Badge {
        bool shown = false;
        int have = 0;
        int need = 0;
    };
    static Badge BadgeOf(int catches);
    // Catches still needed for the next star (0 once complete).
    static int CatchesToNextStar(int catches);
    // The four characters of a caught fish's weight ("3.14", "0012").
    static std::string WeightText(float weight);

    // Album items are swapped for plain ones below the album's level.
    static std::vector<CommodityItem> GetRewardList(const std::vector<CommodityItem>& list, int playerLevel);
    // Walks the milestones reached by StarCount: Level follows, and every one not yet paid is
    // recorded in ProgressGet and returned, in order; the caller pays and saves.
    static std::vector<int> ReachMilestones(FishingData& record, const FishingConfigs& configs);
    // The milestone the reward bubble shows.
    static int NextMilestone(const FishingData& record, const FishingConfigs& configs);
};

}  // namespace game
