/*
 * Checks the season side of the card album against small hand-built configs: spare copies, wishes,
 * the store, the pass track and the payout at the season's end. Helpers build themes, holdings and
 * pass rows in memory; the tests hand them to AlbumSeasonRules and compare the results and the
 * changed player records. A card key is theme_card counted from 1, so 2_1 is theme 2's first card,
 * while RewardList stores list positions counted from 0. End only computes a payout and Settle
 * records it, so End has to run first. The last test reads the real pass config.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/ConfigAsset.h"
#include "events/album/IllustratedConfigs.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/schedule/IllustratedInfo.h"
#include "events/album/AlbumRules.h"
#include "events/album/AlbumSeasonRules.h"

namespace game {
namespace {

// Builds one theme with one card per entry of stars. The code is the season number as text,
// matched by the tests against the number 7, and stays empty for themes outside a season.
IllustratedItemConfigs Theme(int index, bool season, std::string code, std::vector<int> stars, int level = 0,
                             CardType kind = CardType::Normal, std::vector<CommodityItem> reward = {}) {
    IllustratedItemConfigs theme;
    theme.Index = index;
    theme.IsSeason = season;
    theme.Code = std::move(code);
    theme.Level = level;
    theme.IsReward = kind;
    for (const int s : stars) theme.Items.push_back({s, 0});
    theme.Reward = std::move(reward);
    return theme;
}

CommodityItem Gold(int n) { return {CommodityType::Gold, 0, n}; }
using Goods = std::vector<std::tuple<CommodityType, int, int>>;
// Turns rewards into tuples, which compare with == and print in a failure message. Order counts,
// so a merged list must also come out in the expected order.
Goods Of(const std::vector<CommodityItem>& list) {
    Goods goods;
    for (const CommodityItem& item : list) goods.emplace_back(item.Type, item.ItemId, item.Count);
    return goods;
}
CommodityItem Gems(int n) { return {CommodityType::Diamond, 0, n}; }

// Permanent themes 1 (level 5) and 3 (level 9), a reward theme 5, season 7's themes 2 and 6,
// season 8's theme 4.
IllustratedConfigs Album() {
    IllustratedConfigs c;
    // List positions matter as well as Index values: theme 2 sits at position 1 and theme 6 at
    // position 5, which is what RewardList stores. Theme 6's level 12 gates it in the store, but
    // not in the wish roll or the seek list.
    c.List = {Theme(1, false, "", {1, 1, 2}, 5), Theme(2, true, "7", {1, 3}, 0, CardType::Normal, {Gold(50)}),
              Theme(3, false, "", {1, 2}, 9), Theme(4, true, "8", {1, 1}),
              Theme(5, false, "", {3}, 1, CardType::Reward), Theme(6, true, "7", {1}, 12)};
    return c;
}

// One key stands for one copy, so a key repeated four times is four copies of the same card.
IllustratedData Owning(std::vector<std::string> keys) {
    IllustratedData album;
    album.GetList = std::move(keys);
    return album;
}

// Each count is what that row needs on its own, not a running total: {3, 5, 5} is reached at 3, 8
// and 13 points. Every row gets the same normal and VIP rewards.
std::vector<FeierPassItemConfigs> Rows(std::vector<int> counts, std::vector<CommodityItem> normal = {},
                                       std::vector<CommodityItem> vip = {}) {
    std::vector<FeierPassItemConfigs> rows;
    for (const int c : counts) {
        FeierPassItemConfigs row;
        row.Count = c;
        row.Normal = normal;
        row.Vip = vip;
        rows.push_back(row);
    }
    return rows;
}

TEST(AlbumSeasonRulesTest, SpareCopiesAreAllButTheFirstOfTheCardsThePlayerMaySee) {
    const IllustratedConfigs album = Album();
    struct Case {
        const char* what;
        std::vector<std::string> owned;
        int level;
        std::vector<std::string> spares;
    };
    // Theme 3 needs level 9, so at level 5 its second copy is not offered. The case with themes 4
    // and 5 runs at level 20, which rules out the level as the reason for the empty result. In the
    // last case 2_2 is owned first, yet 1_2 leads because the config list sets the order.
    const Case cases[] = {
        {"owned once offers nothing", {"1_1"}, 5, {}},
        {"owned four times offers three", {"1_1", "1_1", "1_1", "1_1"}, 5, {"1_1", "1_1", "1_1"}},
        {"a theme above the level offers none", {"3_1", "3_1"}, 5, {}},
        {"other seasons and reward themes offer none", {"4_1", "4_1", "5_1", "5_1"}, 20, {}},
        {"the season's themes, in list order", {"2_2", "2_2", "1_2", "1_2"}, 5, {"1_2", "2_2"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlbumSeasonRules::Spares(album, Owning(c.owned), c.level, 7), c.spares) << c.what;
}

TEST(AlbumSeasonRulesTest, TheWishRollIsCertainAtAFullMeterAndElseDrawsFromTheWishedCardsAlbum) {
    const IllustratedConfigs album = Album();
    struct Case {
        const char* what;
        std::string wished;
        int meter;
        std::vector<int> picks;  // the roll of 0..99, then the pick
        std::string won;
        int offered;  // candidates of the failed roll
    };
    // A roll of 1 wins and 2 fails while the meter is at 96. The permanent candidates are 1_1,
    // 1_2, 1_3, 3_1 and 3_2, without the reward theme's card, so pick 4 of those 5 is 3_2. Season
    // 7 offers 2_1, 2_2 and 6_1, so pick 2 of 3 is 6_1.
    const Case cases[] = {
        {"below full: 1 comes true", "3_2", 96, {1}, "3_2", 0},
        {"below full: 2 fails into the permanent album", "3_2", 96, {2, 4}, "3_2", 5},
        {"a failed roll may still bring the wished card", "1_1", 0, {50, 0}, "1_1", 5},
        {"full: 99 comes true", "3_2", 100, {99}, "3_2", 0},
        {"a season card fails into this season only", "2_1", 0, {70, 2}, "6_1", 3},
    };
    for (const Case& c : cases) {
        size_t next = 0;
        int offered = 0;
        const std::string won = AlbumSeasonRules::WishRoll(album, c.wished, c.meter, 7, [&](int n) {
            // A draw from 100 is the roll and any other size is the candidate count. When the roll
            // succeeds, offered stays 0, which shows that no second draw from a candidate list was
            // made.
            if (n != 100) offered = n;
            // Draws beyond the listed ones repeat the last pick instead of reading past the end of
            // the vector.
            return c.picks[std::min(next++, c.picks.size() - 1)];
        });
        EXPECT_EQ(won, c.won) << c.what;
        EXPECT_EQ(offered, c.offered) << c.what;
    }
}

TEST(AlbumSeasonRulesTest, AWishSpendsThreeCopiesWinsTheCardAndFillsTheMeter) {
    // Four copies of 1_1 are the fewest that allow this wish, since three are spent and one has to
    // remain. The meter gains 4, from 96 to exactly 100.
    IllustratedData album = Owning({"1_1", "1_1", "1_1", "1_1", "1_2"});
    album.WishCount = 96;
    IllustratedSeasonData season;
    season.ActivityTime = 0;
    ASSERT_TRUE(AlbumSeasonRules::Wish(album, season, {"1_1", "1_1", "1_1"}, "3_2"));
    EXPECT_EQ(album.GetList, (std::vector<std::string>{"1_1", "1_2", "3_2"}));
    EXPECT_EQ(album.NewList, (std::vector<std::string>{"3_2"}));
    EXPECT_EQ(album.WishCount, 100);
    EXPECT_EQ(season.New, 0) << "no season runs";

    // A full meter: the next wish leaves it at 4; in a season every wish is a pass point; a
    // card owned already is one more copy, not new.
    album.GetList = {"1_2", "1_2", "1_2", "1_2"};
    album.NewList.clear();
    // A nonzero ActivityTime is what makes the season count as running here, so the same call now
    // also adds a pass point.
    season.ActivityTime = 10;
    ASSERT_TRUE(AlbumSeasonRules::Wish(album, season, {"1_2", "1_2", "1_2"}, "1_2"));
    EXPECT_EQ(album.GetList, (std::vector<std::string>{"1_2", "1_2"}));
    EXPECT_TRUE(album.NewList.empty());
    EXPECT_EQ(album.WishCount, 4);
    EXPECT_EQ(season.New, 1);
}

TEST(AlbumSeasonRulesTest, AWishWithoutThreeSpareCopiesChangesNothing) {
    // Three copies are not enough because only two of them are spare. The season is running in
    // each case, so a wish that was wrongly accepted would show in season.New as well as in the
    // lists.
    const std::vector<std::vector<std::string>> holdings = {{"1_1", "1_1", "1_1"}, {"1_1", "1_2"}, {}};
    for (const auto& owned : holdings) {
        IllustratedData album = Owning(owned);
        IllustratedSeasonData season;
        season.ActivityTime = 10;
        EXPECT_FALSE(AlbumSeasonRules::Wish(album, season, {"1_1", "1_1", "1_1"}, "3_1"));
        EXPECT_EQ(album.GetList, owned);
        EXPECT_EQ(album.WishCount, 0);
        EXPECT_EQ(season.New, 0);
    }
}

TEST(AlbumSeasonRulesTest, SeekListsTheUnownedCardsOfEachTab) {
    const IllustratedConfigs album = Album();
    const IllustratedData owned = Owning({"1_1", "2_1"});
    // The flag selects the tab, true for permanent cards and false for season cards. At level 5
    // theme 3 is locked and the reward theme's 5_1 is left out although its level is 1. The last
    // argument is the season time, and 0 empties the season tab.
    EXPECT_EQ(AlbumSeasonRules::SeekList(album, owned, true, 5, 7, 100), (std::vector<std::string>{"1_2", "1_3"}));
    EXPECT_EQ(AlbumSeasonRules::SeekList(album, owned, false, 5, 7, 100), (std::vector<std::string>{"2_2", "6_1"}))
        << "season cards have no level gate";
    EXPECT_TRUE(AlbumSeasonRules::SeekList(album, owned, false, 5, 7, 0).empty()) << "no season, no season cards";
}

TEST(AlbumSeasonRulesTest, TheStoreOffersTheSeasonsUnlockedMissingCards) {
    const IllustratedConfigs album = Album();
    // Theme 6 opens at exactly level 12, so the level test includes the boundary. The last call
    // comes back empty because theme 2 is fully owned and theme 6 is still locked at level 5.
    EXPECT_EQ(AlbumSeasonRules::StoreOffer(album, Owning({"2_1"}), 5, 7), (std::vector<std::string>{"2_2"}));
    EXPECT_EQ(AlbumSeasonRules::StoreOffer(album, Owning({"2_1"}), 12, 7), (std::vector<std::string>{"2_2", "6_1"}));
    EXPECT_TRUE(AlbumSeasonRules::StoreOffer(album, Owning({"2_1", "2_2"}), 5, 7).empty());
}

TEST(AlbumSeasonRulesTest, TheStoreKeepsThreeChoicesAndPricesThemByCount) {
    IllustratedInfo info;
    // The three values are out of numeric order, so a price taken from the wrong field cannot
    // pass. Zero or one choice costs Price2Id, two Price3Id and three Price4Id.
    info.Price2Id = 2;
    info.Price3Id = 9;
    info.Price4Id = 4;
    AlbumSeasonRules::StoreChoice choice;
    EXPECT_EQ(AlbumSeasonRules::StorePrice(info, 0), 2);
    // Tap returns the mark given to the item, 0 to 2, or -1 when the tap removes the choice. A
    // fourth item pushes out the oldest choice and inherits its mark, so the marks stay distinct.
    EXPECT_EQ(choice.Tap(0), 0);  // A
    EXPECT_EQ(AlbumSeasonRules::StorePrice(info, static_cast<int>(choice.List.size())), 2);
    EXPECT_EQ(choice.Tap(1), 1);  // B
    EXPECT_EQ(choice.Tap(2), 2);  // C
    EXPECT_EQ(choice.Tap(3), 0) << "D takes A's mark";
    EXPECT_EQ(choice.ChooseList, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(AlbumSeasonRules::StorePrice(info, static_cast<int>(choice.List.size())), 4);
    EXPECT_EQ(choice.Tap(1), -1) << "B unchosen";
    EXPECT_EQ(choice.ChooseList, (std::vector<int>{2, 3}));
    EXPECT_EQ(AlbumSeasonRules::StorePrice(info, static_cast<int>(choice.List.size())), 9);
    EXPECT_EQ(choice.Tap(4), 1) << "E uses B's freed mark";

    IllustratedData bought = Owning({});
    const std::vector<std::string> items = {"2_1", "2_2", "6_1"};
    // The chosen numbers are positions in items, bought in the order they were chosen: 2 is 6_1
    // and 0 is 2_1. Position 7 lies outside the list and is skipped.
    EXPECT_EQ(AlbumSeasonRules::StoreBuy(bought, items, {2, 0, 7}), (std::vector<std::string>{"6_1", "2_1"}));
    EXPECT_EQ(bought.GetList, (std::vector<std::string>{"6_1", "2_1"}));
    EXPECT_EQ(bought.NewList, (std::vector<std::string>{"6_1", "2_1"}));
}

TEST(AlbumSeasonRulesTest, ThePassReachesRowsByTheirRunningSums) {
    const auto rows = Rows({3, 5, 5});
    struct Case {
        int points;
        int level;
        int done, need, levelText;
        std::vector<float> distance;
    };
    // Level is the last row reached, -1 before the first. At 10 points rows 0 and 1 are paid for
    // with 8, leaving 2 of the 5 for row 2. Row stops lie at 100, 300 and 500, so the bar ends at
    // 300 + 200 * 2 / 5 = 380. At 13 the last row is reached and done stays at 5 of 5 instead of
    // starting over.
    const Case cases[] = {
        {0, -1, 0, 3, 1, {0}},
        {8, 1, 0, 5, 3, {100, 300, 300}},
        {10, 1, 2, 5, 3, {100, 300, 380}},
        {13, 2, 5, 5, 3, {100, 300, 500}},
    };
    for (const Case& c : cases) {
        const AlbumSeasonRules::PassView view = AlbumSeasonRules::Pass(rows, c.points);
        EXPECT_EQ(view.Level, c.level) << c.points;
        EXPECT_EQ(view.done, c.done) << c.points;
        EXPECT_EQ(view.need, c.need) << c.points;
        EXPECT_EQ(view.levelText, c.levelText) << c.points;
        EXPECT_EQ(view.Distance, c.distance) << c.points;
    }
    EXPECT_EQ(AlbumSeasonRules::Pass(Rows({0, 2}), 0).Level, 0) << "a first row of 0 is reached from the start";
    EXPECT_FLOAT_EQ(AlbumSeasonRules::OldLength(rows, 3, 400), 110) << "row 0 at rest is 10 past its stop of 100";
    // The last row's stop of 500 lies beyond the 400 passed in, and the length comes back as 400.
    EXPECT_FLOAT_EQ(AlbumSeasonRules::OldLength(rows, 13, 400), 400);
}

TEST(AlbumSeasonRulesTest, TheSeasonsEndMergesWhatWasEarnedAndNotCollected) {
    const IllustratedConfigs album = Album();
    IllustratedData owned = Owning({"2_1", "2_2", "2_2", "6_1", "4_1"});
    IllustratedSeasonData season;
    season.New = 8;
    const auto rows = Rows({3, 5, 5}, {Gold(100)}, {Gems(5)});
    AlbumSeasonRules::SeasonEnd end = AlbumSeasonRules::End(album, owned, season, rows, 7);
    EXPECT_EQ(Of(end.List), Of({Gold(250)})) << "two rows of 100 and a theme of 50";
    // The second copy of 2_2 and season 8's 4_1 do not count, which leaves 2_1, 2_2 and 6_1. These
    // three also complete both themes of season 7.
    EXPECT_EQ(end.owned, 3);
    EXPECT_EQ(end.completed, 2);
    EXPECT_EQ(end.copies(), 3);

    // The theme paid at completion and the row claimed stay out; VIP adds only the VIP side.
    owned.RewardList = {1};
    // Row 0 is claimed on both sides, as keys 0 and 100. With 8 points only row 1 is left to pay,
    // 100 gold and 5 gems, because row 2 needs 13.
    season.Get = {0, 100};
    season.IsVip = true;
    end = AlbumSeasonRules::End(album, owned, season, rows, 7);
    EXPECT_EQ(Of(end.List), Of({Gold(100), Gems(5)}));
    EXPECT_EQ(end.completed, 2) << "a paid theme still counts as completed";

    season.Get = {0, 1, 100, 101};
    end = AlbumSeasonRules::End(album, owned, season, rows, 7);
    EXPECT_TRUE(end.List.empty());
}

// What the end pays goes into the records with it: a second end, the theme page's claim and the
// pass's rows offer none of it again.
TEST(AlbumSeasonRulesTest, SettlingTheEndRecordsEveryThemeAndRowItPays) {
    const IllustratedConfigs album = Album();
    IllustratedData owned = Owning({"2_1", "2_2", "6_1"});
    IllustratedSeasonData season;
    season.New = 8;
    season.IsVip = true;
    season.Get = {0};
    const auto rows = Rows({3, 5, 5}, {Gold(100)}, {Gems(5)});
    const AlbumSeasonRules::SeasonEnd end = AlbumSeasonRules::End(album, owned, season, rows, 7);
    ASSERT_EQ(Of(end.List), Of({Gold(150), Gems(10)})) << "theme 2's 50, row 1's 100 and both VIP sides";

    AlbumSeasonRules::Settle(owned, season, end);
    // Theme 6 has no reward, yet it is recorded as paid along with theme 2.
    EXPECT_EQ(owned.RewardList, (std::vector<int>{1, 5})) << "the positions of themes 2 and 6";
    EXPECT_EQ(season.Get, (std::vector<int>{0, 100, 1, 101})) << "row 0's VIP side, then row 1's two";
    EXPECT_TRUE(AlbumSeasonRules::End(album, owned, season, rows, 7).List.empty());
    EXPECT_FALSE(AlbumRules::Claim(album, owned, 1)) << "the theme page's claim is spent";
}

TEST(AlbumSeasonRulesTest, TenOwnedAndTwoCompletedTurnToTwentyFour) {
    IllustratedConfigs album;
    album.List = {Theme(1, true, "3", {1, 1}), Theme(2, true, "3", {1, 1, 1}), Theme(3, true, "3", {1, 1, 1, 1, 1, 1})};
    // Themes 1 and 2 are complete with 2 and 3 cards, and theme 3 has 5 of its 6, which makes 10
    // owned. Together with the earlier test, where 3 owned and 2 completed give 3 copies, this
    // shows that the copies do not simply grow in proportion to the cards.
    const IllustratedData owned = Owning({"1_1", "1_2", "2_1", "2_2", "2_3", "3_1", "3_2", "3_3", "3_4", "3_5"});
    const AlbumSeasonRules::SeasonEnd end = AlbumSeasonRules::End(album, owned, {}, {}, 3);
    EXPECT_EQ(end.owned, 10);
    EXPECT_EQ(end.completed, 2);
    EXPECT_EQ(end.copies(), 24);
}

// The VIP claim of row i is saved as i + 100, so the track must stay below 101 rows.
struct Pass {
    std::vector<FeierPassItemConfigs> List;
    template <class V>
    void Fields(V& v) {
        v("List", List);
    }
};

TEST(AlbumSeasonRulesTest, TheShippedPassKeepsItsVipKeysApart) {
    const Pass shipped = LoadConfigAsset<Pass>("configs/IllustratedPassData");
    ASSERT_FALSE(shipped.List.empty());
    // A row at position 100 would have the normal key 100, the same as the VIP key of row 0, so
    // claiming one would mark the other as claimed.
    EXPECT_LE(static_cast<int>(shipped.List.size()), AlbumSeasonRules::kVipKey);
    for (const FeierPassItemConfigs& row : shipped.List) {
        EXPECT_GE(row.Count, 1);
        EXPECT_LE(row.Count, 3);
        // A row must pay something on the normal side, while its VIP side may be empty.
        EXPECT_FALSE(row.Normal.empty());
        EXPECT_LE(row.Normal.size(), 3u);
        EXPECT_LE(row.Vip.size(), 3u);
    }
}

}  // namespace
}  // namespace game
