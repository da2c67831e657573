/*
 * Applies the shop's rules directly to the player record: gift slots, energy price and videos, the
 * one-time doubling per pack and the piggy bank. Nothing here saves or takes the price, so callers
 * do both around these calls. RecordOf is used where a record is written, while the const queries
 * test for null and treat a missing record as untouched.
 */
#include "store/StoreOffers.h"

#include <algorithm>
#include <array>

#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Log.h"

namespace game {
namespace {

struct VideoLimit {
    int perDay;
    int gap;
};

// Daily energy videos and the gap since the last shop video, by user group 1 to 4.
constexpr std::array<VideoLimit, 4> kVideoLimits{{{6, 600}, {9, 300}, {11, 120}, {16, 120}}};
constexpr int kFirstEnergyPrice = 10;
// 10 × 2^27 still fits an int; later doublings stay at that price.
constexpr int kMaxPriceDoublings = 27;

bool Holds(const std::vector<int>& list, int value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

int StoreOffers::Missing(const PlayerData& player, int price) { return std::max(0, price - player.Diamond); }

// A slot outside 0 to 2 is refused before it can index kGiftItems. A repeated slot is not refused
// here, so the caller checks GiftTaken first.
void StoreOffers::TakeGift(PlayerData& player, int slot, bool byVideo, int now) {
    if (slot < 0 || slot > kFreeSlot) {
        engine::Log::Warning("StoreOffers: gift slot ", slot, " does not exist");
        return;
    }
    player.ChestData.push_back(kGiftItems[slot]);
    // The board's chest icon follows the queue, as after every chest.
    if (const auto& refresh = UtilTools::getInstance().rewardRoutes.ChestIconInit) refresh();
    StoreSaveData& store = RecordOf(player.StoreData);
    if (byVideo) {
        // player.VideoCount holds the time of the last shop video, not a number of videos;
        // VideoAllowed measures its gap from it, so a gift video also delays the next energy
        // video.
        player.VideoCount = now;
        store.GiftVideo = true;
    }
    store.GiftList.push_back(slot);
}

bool StoreOffers::GiftTaken(const PlayerData& player, int slot) {
    return player.StoreData && Holds(player.StoreData->GiftList, slot);
}

bool StoreOffers::ShopTip(const PlayerData& player) { return !GiftTaken(player, kFreeSlot); }

int StoreOffers::EnergyPrice(const PlayerData& player) {
    if (!player.OperateData || !player.OperateData->firstNotEnoughEnergyPanel) return 0;
    const int count = player.NotEnoughEnergyPanelData ? player.NotEnoughEnergyPanelData->DiamondCount : 0;
    // Counts 0, 1 and 2 give 10, 20 and 40. The clamp also keeps a negative count from becoming an
    // invalid shift.
    return kFirstEnergyPrice << std::clamp(count, 0, kMaxPriceDoublings);
}

void StoreOffers::EnergyBought(PlayerData& player) {
    UserOperateData& flags = RecordOf(player.OperateData);
    // The flag is tested before it is set, so the free purchase leaves DiamondCount at 0 and the
    // next one costs 10.
    if (flags.firstNotEnoughEnergyPanel) RecordOf(player.NotEnoughEnergyPanelData).DiamondCount += 1;
    flags.firstNotEnoughEnergyPanel = true;
}

bool StoreOffers::VideoAllowed(const PlayerData& player, int group, int now) {
    // A group outside 1 to 4 takes the nearest row: 0 counts as group 1, 7 as group 4.
    const VideoLimit limit = kVideoLimits[static_cast<size_t>(std::clamp(group, 1, 4) - 1)];
    const int watched = player.NotEnoughEnergyPanelData ? player.NotEnoughEnergyPanelData->VideoCount : 0;
    return now - player.VideoCount >= limit.gap && watched < limit.perDay;
}

void StoreOffers::EnergyVideoWatched(PlayerData& player, int now) {
    player.VideoCount = now;
    NotEnoughEnergyPanelData& energy = RecordOf(player.NotEnoughEnergyPanelData);
    energy.VideoCount += 1;
    energy.VideoTime = now;
}

int StoreOffers::TakeDoubleMultiplier(PlayerData& player, bool isDouble, int index) {
    DoubleStoreData& data = RecordOf(player.DoubleStoreData);
    // An index already in GetList pays single, so each pack doubles once for as long as the list
    // is kept.
    if (!isDouble || Holds(data.GetList, index)) return 1;
    data.GetList.push_back(index);
    return 2;
}

int StoreOffers::BreakPiggy(PlayerData& player) {
    PiggyDiamondData& piggy = RecordOf(player.PiggyDiamondData);
    piggy.Level += 1;
    player.Diamond += piggy.Count;
    piggy.IsPop = true;
    return piggy.Count;
}

// Level 3 with price id 12 gives "21_3_12". BreakPiggy raises Level, so the tag differs before and
// after the break.
std::string StoreOffers::PiggyTag(const PlayerData& player, int priceId) {
    const int level = player.PiggyDiamondData ? player.PiggyDiamondData->Level : 0;
    return "21_" + std::to_string(level) + "_" + std::to_string(priceId);
}

}  // namespace game
