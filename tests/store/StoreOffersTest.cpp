/*
 * Tests the store's rules on plain player data, without panels or an engine fixture. Each test
 * starts from a fresh player, calls the rule functions in the order a purchase would, and checks
 * both the returned value and the state left behind for the next call.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/data/PlayerData.h"
#include "store/StoreOffers.h"

namespace {

using game::StoreOffers;

TEST(StoreOffersTest, GiftSlotsGoToTheChestQueueAndTheFreeOneHidesTheBadge) {
    game::PlayerData player;
    player.Diamond = 9;
    // With 9 diamonds held, 16 missing puts the first price at 25. The last slot is free, so its
    // shortfall is 0.
    EXPECT_EQ(StoreOffers::Missing(player, StoreOffers::kGiftPrices[0]), 16);
    EXPECT_EQ(StoreOffers::Missing(player, StoreOffers::kGiftPrices[2]), 0);

    EXPECT_TRUE(StoreOffers::ShopTip(player));
    StoreOffers::TakeGift(player, 1, false, 500);
    EXPECT_EQ(player.ChestData, std::vector<int>{115});
    EXPECT_FALSE(player.StoreData->GiftVideo);
    EXPECT_TRUE(StoreOffers::GiftTaken(player, 1));
    // Taking slot 1 leaves the badge on because the free slot 2 is still open; taking slot 2 turns
    // it off.
    EXPECT_TRUE(StoreOffers::ShopTip(player));

    StoreOffers::TakeGift(player, 2, false, 500);
    EXPECT_FALSE(StoreOffers::ShopTip(player));
    EXPECT_EQ(player.ChestData, (std::vector<int>{115, 116}));

    game::PlayerData viewer;
    StoreOffers::TakeGift(viewer, 1, true, 700);
    EXPECT_TRUE(viewer.StoreData->GiftVideo);
    EXPECT_EQ(viewer.VideoCount, 700);
}

TEST(StoreOffersTest, EnergyPricesRunFreeThenDoubleAndStartAgainNextDay) {
    game::PlayerData player;
    std::vector<int> prices;
    for (int i = 0; i < 4; ++i) {
        // The price is read before the purchase is recorded, as recording it moves the player on
        // to the next step.
        prices.push_back(StoreOffers::EnergyPrice(player));
        StoreOffers::EnergyBought(player);
    }
    EXPECT_EQ(prices, (std::vector<int>{0, 10, 20, 40}));
    player.NotEnoughEnergyPanelData->DiamondCount = 0;  // the daily reset
    // A count of 0 already means the first paid step, so the free purchase doesn't come back after
    // a reset.
    EXPECT_EQ(StoreOffers::EnergyPrice(player), 10);
    // Doubling 10 four hundred times would far exceed an int, so the price has to stay positive by
    // another route.
    player.NotEnoughEnergyPanelData->DiamondCount = 400;
    EXPECT_GT(StoreOffers::EnergyPrice(player), 0);  // never overflows
}

TEST(StoreOffersTest, EnergyVideosFollowTheUserGroupsLimits) {
    struct Case {
        int group;
        int perDay;
        int gap;
    };
    for (const Case c : {Case{1, 6, 600}, Case{2, 9, 300}, Case{3, 11, 120}, Case{4, 16, 120}}) {
        game::PlayerData player;
        int now = 10000;
        int watched = 0;
        while (StoreOffers::VideoAllowed(player, c.group, now)) {
            StoreOffers::EnergyVideoWatched(player, now);
            ++watched;
            // One second short of the gap is still refused. For group 1 the videos fall at 10000,
            // 10600 and so on to 13000; the sixth uses up the day, and now ends at 13600, one gap
            // past the stored time.
            EXPECT_FALSE(StoreOffers::VideoAllowed(player, c.group, now + c.gap - 1)) << c.group;
            now += c.gap;
        }
        EXPECT_EQ(watched, c.perDay) << c.group;
        EXPECT_EQ(player.NotEnoughEnergyPanelData->VideoTime, now - c.gap);
    }
}

TEST(StoreOffersTest, EachPackPaysDoubleOnceInThePeriod) {
    game::PlayerData player;
    std::vector<int> got;
    // Packs 0 and 3 pay double on their first purchase and single on the repeat, and using one
    // pack's doubling leaves pack 5's untouched.
    for (const int pack : {0, 0, 3, 3, 5}) got.push_back(StoreOffers::TakeDoubleMultiplier(player, true, pack));
    EXPECT_EQ(got, (std::vector<int>{2, 1, 2, 1, 2}));
    // Outside the period (or below its level) a pack pays single and keeps its doubling.
    EXPECT_EQ(StoreOffers::TakeDoubleMultiplier(player, false, 1), 1);
    EXPECT_EQ(StoreOffers::TakeDoubleMultiplier(player, true, 1), 2);
}

TEST(StoreOffersTest, BreakingTheBankPaysItAndTheNextBankKeepsTheCount) {
    game::PlayerData player;
    player.Diamond = 5;
    player.PiggyDiamondData->Count = 300;
    player.PiggyDiamondData->IsPop = false;
    EXPECT_EQ(StoreOffers::PiggyTag(player, 1019001), "21_0_1019001");
    // The 300 diamonds are added to the 5 held. The count isn't cleared by the payout: only the
    // level moves on, and the pop flag is set.
    EXPECT_EQ(StoreOffers::BreakPiggy(player), 300);
    EXPECT_EQ(player.Diamond, 305);
    EXPECT_EQ(player.PiggyDiamondData->Level, 1);
    EXPECT_EQ(player.PiggyDiamondData->Count, 300);
    EXPECT_TRUE(player.PiggyDiamondData->IsPop);
}

}  // namespace
