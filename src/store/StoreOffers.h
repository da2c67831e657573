#pragma once

#include <string>

namespace game {

struct PlayerData;

// The offers' rules over the player record, apart from their panels: prices, limits, what a
// purchase changes. Diamonds are taken by the caller through the top bar.
class StoreOffers {
public:
    // Gift chests: item ids and diamond prices of the three slots.
    static constexpr int kGiftItems[3] = {114, 115, 116};
    static constexpr int kGiftPrices[3] = {25, 10, 0};
    static constexpr int kVideoSlot = 1;
    static constexpr int kFreeSlot = 2;
    static constexpr int kMagnifierPrice = 5;
    static constexpr int kEnergyForDiamonds = 100;
    static constexpr int kEnergyForVideo = 20;

    // Diamonds still missing for `price`; 0 when the player has enough.
    static int Missing(const PlayerData& player, int price);

    // The gift slot is taken: the chest joins the board's queue and the slot is sold out today.
    static void TakeGift(PlayerData& player, int slot, bool byVideo, int now);
    static bool GiftTaken(const PlayerData& player, int slot);
    // The HUD's shop badge: shown while the free chest is still there today.
    static bool ShopTip(const PlayerData& player);

    // Energy for diamonds: free until the first purchase, then 10 × 2^DiamondCount.
    static int EnergyPrice(const PlayerData& player);
    // Records one energy purchase for diamonds.
    static void EnergyBought(PlayerData& player);
    // Energy for a video: within the user group's daily count and gap since the last shop video.
    static bool VideoAllowed(const PlayerData& player, int group, int now);
    static void EnergyVideoWatched(PlayerData& player, int now);

    // The double-diamond period: the multiplier of pack `index`, recording a doubled purchase.
    static int TakeDoubleMultiplier(PlayerData& player, bool isDouble, int index);

    // The piggy bank's break: pays the bank, moves to the next one keeping Count; the diamonds paid.
    static int BreakPiggy(PlayerData& player);
    static std::string PiggyTag(const PlayerData& player, int priceId);
};

}  // namespace game
