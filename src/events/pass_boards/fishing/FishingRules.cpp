/*
 * Holds the fishing event's calculations as static functions that work on the record and tables
 * passed in and keep no state of their own. A catch runs through Rarity, then PickFish with a pick
 * below RarityCount, then RecordCatch, which adds to GetFish and StarCount. ReachMilestones turns
 * StarCount into milestones to pay and moves Level, which NextMilestone reads afterwards. Random
 * draws come from the caller, so equal inputs give equal results.
 */
#include "events/pass_boards/fishing/FishingRules.h"

#include <algorithm>

#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/ValueText.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Log.h"
#include "events/pass_boards/engine/PassChestFeed.h"
#include "events/pass_boards/fishing/FishingConfigs.h"

namespace game {
namespace {

constexpr int kWeightChars = 4;
constexpr int kAlbumItems[2][2] = {{170, 105}, {173, 106}};  // album item -> plain item

}  // namespace

int FishingRules::DrawChestItem(float r, int pick) {
    // The bound is inclusive, so r = 0.08f still drops. A pick outside the three items gives 0, no
    // item.
    if (r > kDropChance || pick < 0 || pick >= 3) return 0;
    return kDropItems[pick];
}

int FishingRules::UpdateFishingData(FishingData& record, const GameDataMgr& tables, bool running, bool boost, float r,
                                    const std::function<int()>& pick) {
    // The chance is tested here as well as in DrawChestItem so that an unlucky draw returns before
    // `pick` is called.
    if (!running || r > kDropChance) return 0;
    // With no pick function the first item, 175, is used.
    const int item = DrawChestItem(r, pick ? pick() : 0);
    return item ? PassChestFeed::Feed(record.Chest, record.New, tables, item, boost ? 2 : 1) : 0;
}

PieceData FishingRules::GetFishingPieceData(PieceData data, const MergeLookup& mergeInfo) {
    const MergeItemInfoExcelItem* row = mergeInfo ? mergeInfo(data.ItemId) : nullptr;
    if (row && row->ItemCate == static_cast<int>(PieceFunctionType::Box)) {
        data.Count = row->SpawnNum.empty() ? 0 : row->SpawnNum.front();
        data.OutputIndex = 0;
    }
    return data;
}

void FishingRules::InitFishingCheckboardData(FishingData& record, const FishingConfigs& configs,
                                             const MergeLookup& mergeInfo) {
    // Cells are appended and List is not cleared, so the record should come in with an empty list;
    // a second call would add the whole board again.
    for (const FishinPieceConfigs& row : configs.Checkerboard) {
        PieceData piece;
        piece.Index = row.Index - 1;
        piece.ItemId = row.ItemId;
        piece.Status = row.Status;
        piece.BoxIndex = row.Code;
        record.List.push_back(GetFishingPieceData(piece, mergeInfo));
    }
}

// --- the catch

int FishingRules::Rarity(float r) {
    // The first bound is compared in single precision, the others widened to double.
    if (r <= 0.5f) return 1;
    // The width matters at the bound: 0.8f widens to slightly more than 0.8, so r = 0.8f gives
    // rarity 3, not 2.
    const double wide = r;
    if (wide <= 0.8) return 2;
    if (wide <= 0.95) return 3;
    return 4;
}

int FishingRules::RarityCount(const FishingConfigs& configs, int rarity) {
    return static_cast<int>(std::count_if(configs.Fish.begin(), configs.Fish.end(),
                                          [rarity](const FishinItemConfigs& f) { return f.Level == rarity; }));
}

int FishingRules::PickFish(const FishingConfigs& configs, int rarity, int pick) {
    int seen = 0;
    for (const FishinItemConfigs& fish : configs.Fish) {
        if (fish.Level != rarity) continue;
        // `pick` counts from 0 among the fish of this rarity only. With levels 1, 2, 1 and rarity
        // 1, pick 1 returns the Index of the third row.
        if (seen++ == pick) return fish.Index;
    }
    engine::Log::Error("FishingRules: no fish ", pick, " of rarity ", rarity);
    return -1;
}

int FishingRules::CatchCount(const FishingData& record, int fish) {
    return static_cast<int>(std::count(record.GetFish.begin(), record.GetFish.end(), fish));
}

CommodityItem FishingRules::Currency(int rarity) {
    switch (rarity) {
        case 1: return {CommodityType::Gold, 0, 10};
        case 2: return {CommodityType::Energy, 0, 10};
        case 3: return {CommodityType::Energy, 0, 15};
        default: return {CommodityType::Diamond, 0, 5};
    }
}

FishingRules::Catch FishingRules::RecordCatch(FishingData& record, const FishingConfigs& configs, int fish) {
    Catch out;
    const int n = CatchCount(record, fish);
    // Eight catches of one fish are stored; from the ninth on, the catch pays currency and leaves
    // the record unchanged.
    if (n >= kMaxRecorded) {
        const bool known = fish >= 0 && fish < static_cast<int>(configs.Fish.size());
        out.paid = true;
        // A fish number outside the list is paid as rarity 4, which is 5 diamonds.
        out.currency = Currency(known ? configs.Fish[static_cast<size_t>(fish)].Level : 4);
        return out;
    }
    out.recorded = true;
    // n was counted before this catch is added, so 0, 2 and 6 mean the first, third and seventh
    // catch, matching kStarCatches.
    out.star = n == 0 || n == 2 || n == 6;
    if (out.star) ++record.StarCount;
    record.GetFish.push_back(fish);
    return out;
}

FishingRules::Badge FishingRules::BadgeOf(int catches) {
    if (catches < 1 || catches > 6) return {};
    // Progress restarts after each star: 2 catches show 1 of 2, 3 catches show 0 of 4 and 6 show 3
    // of 4. From the seventh catch there is no badge.
    if (catches <= 2) return {true, catches - 1, 2};
    return {true, catches - 3, 4};
}

int FishingRules::CatchesToNextStar(int catches) {
    if (catches <= 0) return 1;
    if (catches <= 2) return 3 - catches;
    if (catches <= 6) return 7 - catches;
    return 0;
}

std::string FishingRules::WeightText(float weight) {
    std::string text = ValueText::Of(weight).substr(0, kWeightChars);
    while (static_cast<int>(text.size()) < kWeightChars) text.insert(text.begin(), '0');
    return text;
}

// --- star milestones

std::vector<CommodityItem> FishingRules::GetRewardList(const std::vector<CommodityItem>& list, int playerLevel) {
    std::vector<CommodityItem> out;
    for (CommodityItem item : list) {
        // Works on copies, so the configured list keeps its album items. Below the unlock level
        // 170 becomes 105 and 173 becomes 106.
        if (playerLevel < ConfigMgr::IllustratedUnlockLevel)
            for (const auto& swap : kAlbumItems)
                if (item.ItemId == swap[0]) item.ItemId = swap[1];
        out.push_back(item);
    }
    return out;
}

std::vector<int> FishingRules::ReachMilestones(FishingData& record, const FishingConfigs& configs) {
    std::vector<int> paid;
    int sum = 0;
    for (size_t i = 0; i < configs.Progress.size(); ++i) {
        // Each Count is a step on top of the previous rows. Counts of 3 and 5 put the milestones
        // at 3 and 8 stars, so 7 stars reach only the first.
        sum += configs.Progress[i].Count;
        if (sum > record.StarCount) break;
        const int index = static_cast<int>(i);
        // Level moves even for a milestone already paid; only the payout below is skipped for
        // those.
        record.Level = index;
        if (std::find(record.ProgressGet.begin(), record.ProgressGet.end(), index) != record.ProgressGet.end()) continue;
        record.ProgressGet.push_back(index);
        paid.push_back(index);
    }
    return paid;
}

int FishingRules::NextMilestone(const FishingData& record, const FishingConfigs& configs) {
    const int rows = static_cast<int>(configs.Progress.size());
    if (rows == 0) return -1;
    // Level alone can't tell "none reached" from "row 0 reached", so the star count decides. Past
    // the last row the result stays on that row.
    if (record.StarCount < configs.Progress.front().Count) return 0;
    return std::min(rows - 1, record.Level + 1);
}

}  // namespace game
