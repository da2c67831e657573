#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"
#include "engine/Math.h"
#include "events/album/AlbumSeasonRules.h"

namespace game {

class CanvasMgr;

// The season's operations on the running game: the start and end notices, and every purchase
// and payout of the wish, the store, the pass and the offers, each recorded, paid and saved
// together so a repeated answer or a quit neither doubles nor loses it.
class AlbumSeason {
public:
    static constexpr const char* kSurpriseTag = "1023_2_2";
    static constexpr const char* kVideoCode = "1023_1_1";
    static constexpr const char* kDiamondCode = "1023_1_2";
    static constexpr const char* kStartCode = "1023";
    static constexpr int kSurprisePrice = 2;
    static constexpr int kCardItem = 170;
    static constexpr int kRareCardItem = 173;

    // The top bar's second, after the season's clock: queues the start notice once a season,
    // and the end notice once a run while IsEnd holds.
    static void Notices(int now);

    // The wish: the roll, then the bookkeeping, saved before any animation; empty when refused.
    static std::string Wish(const std::array<std::string, 3>& spent, const std::string& wished);

    // The season's unpaid rewards; paying records their claims and clears IsEnd with them in
    // one save.
    static AlbumSeasonRules::SeasonEnd End();
    static void PayEnd(const AlbumSeasonRules::SeasonEnd& end, const std::vector<engine::Vec3>& from);
    // The end notice closed without its main button: the rewards are declined.
    static void DeclineEnd();

    static std::string Price(int priceId);
    static std::string StoreTag(int priceId);
    static std::string VipTag();
    static void BuyStore(const std::vector<std::string>& items, const std::vector<int>& chooseList, CanvasMgr* mgr,
                         std::function<void()> closeStore);
    static void BuyVip(std::function<void()> bought);
    static void BuySurprise(const std::array<engine::Vec3, 3>& from, std::function<void()> bought);
    static void WatchVideo(engine::Vec3 from, std::function<void()> paid);
    // False (and the store opened) when the diamonds do not reach the price.
    static bool BuyWithDiamonds(engine::Vec3 from, CanvasMgr* mgr);
    // The card order: given up, or its deadline set ten minutes from now for 11 diamonds.
    static void GiveUpCardOrder(CanvasMgr* mgr);
    static bool MoreTime(CanvasMgr* mgr, int now);
};

}  // namespace game
