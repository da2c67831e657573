/*
 * Runs EventExchange on made-up tracks and checks buying, level rewards, the visible rows and the
 * tip. Track builds the configuration, and an AliceData record holds the player's side: coins,
 * bought keys, current level and paid levels. Each exchange is built once over both. The tests
 * then change the record between calls, and the next call works from the new values. A purchase
 * adds a key to GetList, and CheckReward pays a level and raises it once that level's items are
 * bought.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/AliceData.h"
#include "events/board_events/EventExchange.h"

namespace board_events_test {
namespace {

using game::EventExchange;

// Reward 0 counts 10 + l, so the amount paid tells which level paid it: level 0 gives 10, level 3
// gives 13. Reward 1 keeps its default values and only adds to the number of rewards.
game::AliceConfigs Track(int levels, int items, int price) {
    game::AliceConfigs track;
    for (int l = 0; l < levels; ++l) {
        game::AliceItemConfigs level;
        level.Rewards.resize(2);
        level.Rewards[0].Type = game::CommodityType::Gold;
        level.Rewards[0].Count = 10 + l;
        for (int i = 0; i < items; ++i) {
            game::AliceItemDataConfigs item;
            item.Count = price;
            item.Item.Type = game::CommodityType::Gold;
            item.Item.Count = 1;
            level.Items.push_back(item);
        }
        track.List.push_back(level);
    }
    return track;
}

TEST(ExchangeTrackTest, KeysNameTheLevelAndThePosition) {
    EXPECT_EQ(EventExchange::Key(12, 4), "12_4");
    EXPECT_EQ(EventExchange::Key(0, 2), "0_2");
}

TEST(ExchangeTrackTest, ABuyTakesThePriceOnlyWhenTheCoinsReach) {
    const game::AliceConfigs track = Track(8, 2, 100);
    game::AliceData data;
    EventExchange exchange(track, data);
    struct Case {
        int coins;
        EventExchange::Buy result;
        int left;
    };
    // At a price of 100, 99 coins are one short and stay untouched, while exactly 100 are enough
    // and leave 0.
    for (const Case c : {Case{99, EventExchange::Buy::NotEnough, 99}, Case{100, EventExchange::Buy::Bought, 0}}) {
        data.Count = c.coins;
        data.GetList.clear();
        EXPECT_EQ(exchange.BuyItem(0, 0), c.result);
        EXPECT_EQ(data.Count, c.left);
        EXPECT_EQ(data.GetList.size(), c.result == EventExchange::Buy::Bought ? 1u : 0u);
    }
    // The purse is at 0 here, yet the answers are Locked and Owned, not NotEnough. The level and
    // ownership checks therefore win over the price.
    EXPECT_EQ(exchange.BuyItem(1, 0), EventExchange::Buy::Locked);
    EXPECT_EQ(exchange.BuyItem(0, 0), EventExchange::Buy::Owned);
}

TEST(ExchangeTrackTest, TheLevelsLastItemPaysItsRewardsOnceAndRaisesTheLevel) {
    const game::AliceConfigs track = Track(8, 2, 10);
    game::AliceData data;
    data.Count = 100;
    EventExchange exchange(track, data);
    ASSERT_EQ(exchange.BuyItem(0, 0), EventExchange::Buy::Bought);
    EXPECT_TRUE(exchange.CheckReward().empty());
    ASSERT_EQ(exchange.BuyItem(0, 1), EventExchange::Buy::Bought);
    const std::vector<game::CommodityItem> paid = exchange.CheckReward();
    ASSERT_EQ(paid.size(), 2u);
    EXPECT_EQ(paid[0].Count, 10);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.GetReward, (std::vector<int>{0}));
    EXPECT_TRUE(exchange.CheckReward().empty()) << "level 1 has nothing bought";
    data.Level = 0;  // even back on the paid level, nothing is paid twice
    EXPECT_TRUE(exchange.CheckReward().empty());
}

TEST(ExchangeTrackTest, TenLevelsShowZeroToSixThenThreeToNine) {
    // One free item per level lets a single purchase finish each level without any coins.
    const game::AliceConfigs track = Track(10, 1, 0);
    game::AliceData data;
    EventExchange exchange(track, data);
    EXPECT_EQ(exchange.FirstRow(), 0);
    // The starting level stays fixed while data.Level climbs, so UnlockRow compares the new level
    // with the rows first shown.
    const int normal = data.Level;
    for (int level = 0; level < 7; ++level) {
        ASSERT_EQ(exchange.BuyItem(level, 0), EventExchange::Buy::Bought);
        ASSERT_FALSE(exchange.CheckReward().empty());
        // Rows 1 to 6 unlock in place; the level past the seventh row closes the panel.
        EXPECT_EQ(exchange.UnlockRow(normal), level + 1 <= 6 ? level + 1 : -1);
    }
    EXPECT_EQ(exchange.FirstRow(), 3);
    // Level 10 is one past the last index, 9, as after a finished track. The seven rows still
    // start at 3, and there is nothing left to unlock or pay.
    data.Level = 10;
    EXPECT_EQ(exchange.FirstRow(), 3);
    EXPECT_EQ(exchange.UnlockRow(3), -1);
    EXPECT_TRUE(exchange.CheckReward().empty());
}

TEST(ExchangeTrackTest, TheTipLightsForAnAffordableItemOfOneCoinOrMore) {
    // The track is not const because its price changes below, after the exchange was built over
    // it.
    game::AliceConfigs track = Track(8, 2, 0);
    game::AliceData data;
    const EventExchange exchange(track, data);
    EXPECT_FALSE(exchange.Tip()) << "free items never light it";
    track.List[0].Items[1].Count = 5;
    data.Count = 4;
    EXPECT_FALSE(exchange.Tip());
    data.Count = 5;
    EXPECT_TRUE(exchange.Tip());
    // Item 1 is now owned and item 0 is free, so nothing on level 0 can light the tip.
    data.GetList = {"0_1"};
    EXPECT_FALSE(exchange.Tip());
}

}  // namespace
}  // namespace board_events_test
