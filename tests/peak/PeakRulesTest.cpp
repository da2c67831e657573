/*
 * Checks the Peak race's rules as plain function calls, with no canvas, save or server: what a buy
 * costs, what a rank and a point total pay, how a record is renewed for a new race and when a race
 * is over, and how a server row is made fit to show. Three of the four tests walk a table of cases
 * and stream the case into the failure message, so a failing row can be told from its neighbours.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/RichText.h"
#include "events/peak/PeakRules.h"
#include "hud/account/HeadFrameConfigs.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::PeakRules;

game::PeakConfigs Bands() {
    game::PeakConfigs bands;
    // Each row names the last rank of its band before the first, so {10, 4} covers ranks 4 to 10.
    // Rank 7 below falls in it, while ranks 40 and 0 fall in no band.
    bands.List = {{1, 1, {CommodityItem{CommodityType::Gold, 0, 300}}},
                  {2, 2, {CommodityItem{CommodityType::Gold, 0, 200}, CommodityItem{CommodityType::Piece, 122, 1}}},
                  {3, 3, {CommodityItem{CommodityType::Gold, 0, 100}}},
                  {10, 4, {CommodityItem{CommodityType::Piece, 120, 1}}}};
    return bands;
}

TEST(PeakRulesTest, TheFirstBuyIsFreeAndThenThePriceRises) {
    // The paid prices fit 20 + 2 * (n - 1)^2 for n buys already made: 4 gives 20 + 18 = 38. A
    // negative count is priced like none, and a huge one has to stop at INT_MAX instead of
    // overflowing.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 20}, {2, 22}, {3, 28}, {4, 38}, {5, 52}, {-3, 0}, {INT_MAX, INT_MAX}};
    for (const auto& [buys, price] : cases) EXPECT_EQ(PeakRules::Price(buys), price) << buys;
}

TEST(PeakRulesTest, TheRewardIsTheRanksBandAndOneItem170PerFull2000Points) {
    struct Case {
        int rank;
        int count;
        std::vector<std::pair<int, int>> items;  // item id (0 for gold), count
    } cases[] = {
        {40, 4100, {{170, 2}}},
        {40, 1999, {}},
        {2, 1999, {{0, 200}, {122, 1}}},
        {2, 5000, {{0, 200}, {122, 1}, {170, 2}}},
        {1, 0, {{0, 300}}},
        {7, 2000, {{120, 1}, {170, 1}}},
        {0, -5000, {}},
    };
    const auto bands = Bands();
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> got;
        // Order counts in the comparison: the band's goods come first and item 170 last. For rank
        // 2 with 5000 points, 5000 / 2000 leaves two whole steps, hence {170, 2}; with no whole
        // step there is no entry at all, not one with count 0.
        for (const CommodityItem& item : PeakRules::RewardList(bands, c.rank, c.count)) got.emplace_back(item.ItemId, item.Count);
        EXPECT_EQ(got, c.items) << "rank " << c.rank << ", points " << c.count;
    }
    EXPECT_EQ(bands.List[1].Reward.size(), 2u) << "the band stays as it was";
}

TEST(PeakRulesTest, ANewRaceKeepsOnlyTheTutorialFlagAndTheRaceIsOverWhenTimeIsUpOrThePlayerLeftIt) {
    game::PeakData old;
    // These values differ from what a new record must hold, so one carried over by mistake shows
    // up; IsGuide is the exception, being the field meant to survive.
    old.Count = 900;
    old.Ranking = 4;
    old.IsStart = false;
    old.IsEnd = false;
    old.IsGuide = false;
    old.MissionId = 6031;
    const game::PeakData fresh = PeakRules::Fresh(old, 6040, 1);
    EXPECT_EQ(fresh.MissionId, 6040);
    EXPECT_FALSE(fresh.IsGuide);
    EXPECT_TRUE(fresh.IsStart && fresh.IsEnd);
    EXPECT_EQ(fresh.Count, 0);
    EXPECT_EQ(fresh.Ranking, 1);
    EXPECT_EQ(fresh.BuyCount, 0);
    EXPECT_EQ(PeakRules::Fresh(old, 6040, 2).BuyCount, 1) << "another team's first buy is not free";

    EXPECT_FALSE(PeakRules::ButtonShown(fresh, 1)) << "the start pop-up comes first";
    game::PeakData running = fresh;
    running.IsStart = false;
    EXPECT_TRUE(PeakRules::ButtonShown(running, 1));
    EXPECT_FALSE(PeakRules::ButtonShown(running, 0));
    EXPECT_FALSE(PeakRules::Over(1, true));
    EXPECT_TRUE(PeakRules::Over(0, true));
    EXPECT_TRUE(PeakRules::Over(5000, false)) << "a raised mission cap ends it while time is left";
    // The two records differ only in IsStart, so that flag decides here both the button and the
    // debt.
    EXPECT_TRUE(PeakRules::Owed(running));
    EXPECT_FALSE(PeakRules::Owed(fresh)) << "who never took part is owed nothing";
    EXPECT_EQ(PeakRules::Team(6031), 6031000);
    EXPECT_EQ(PeakRules::Team(INT_MAX), INT_MAX);
}

TEST(PeakRulesTest, AServerRowShowsKnownPicturesAndItsNameAsPlainShortText) {
    game::HeadFrameConfigs pictures;
    pictures.Head = {{0, "0"}, {3, "0"}};
    pictures.Frame = {{0, "0"}, {2, "0"}};
    struct Case {
        std::string name;
        int head, frame;
        std::string shown;
        int shownHead, shownFrame;
    } cases[] = {
        {"Hazel", 3, 2, "Hazel", 3, 2},
        {"Hazel", 99, -1, "Hazel", 0, 0},
        {"ABCDEFGHIJKLMNOP", 0, 0, "ABCDEFGHIJKL", 0, 0},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",
         0, 0, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 0, 0},
        {"ab\xC3", 0, 0, "ab", 0, 0},
    };
    for (const Case& c : cases) {
        game::WorldRankUser row;
        row.nickname = c.name;
        row.json_userid = c.head;
        row.json_frame_id = c.frame;
        const game::WorldRankUser shown = PeakRules::Clean(row, pictures);
        // The limit is 12 characters, not bytes, so two-byte letters are never split, and the lone
        // lead byte after "ab" is dropped.
        EXPECT_EQ(shown.nickname, engine::RichText::Escape(c.shown)) << c.name;
        EXPECT_EQ(shown.json_userid, c.shownHead) << c.name;
        EXPECT_EQ(shown.json_frame_id, c.shownFrame) << c.name;
    }
    EXPECT_EQ(PeakRules::ShownName("<b>Bold</b>"), engine::RichText::Escape("<b>Bold</b>")) << "tags are shown, not applied";
}

}  // namespace
