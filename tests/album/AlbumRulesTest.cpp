/*
 * Exercises the album's rules on a small hand-made album: drawing, recording, claiming, tip dots,
 * season timing, layout, the pass bar and the change of season. Most of the rules are called
 * directly with plain data, and chance is replaced by a fixed roll and pick, so every draw can be
 * predicted. A draw advances the counter but does not store the card; recording is a separate
 * step, and claims build on the recorded cards. The last test goes through the event initialiser
 * instead, since that is where a new season code clears old progress.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/album/IllustratedConfigs.h"
#include "core/data/IllustratedData.h"
#include "core/data/IllustratedSeasonData.h"
#include "core/data/PlayerData.h"
#include "core/schedule/EventSchedules.h"
#include "core/schedule/IllustratedInfo.h"
#include "events/album/AlbumRules.h"
#include "game/EventInitialisers.h"
#include "core/EventServices.h"

namespace game {
namespace {

// Cards get their names from the theme's index and their place in the star list, counted from one:
// in Theme(1, ..., {1, 1, 2}) the card "1_3" has two stars. The reward is ten times the index, so
// a payment shows which theme it came from.
IllustratedItemConfigs Theme(int index, bool season, std::string code, std::vector<int> stars, int level = 0,
                             CardType kind = CardType::Normal) {
    IllustratedItemConfigs theme;
    theme.Index = index;
    theme.IsSeason = season;
    theme.Code = std::move(code);
    theme.Level = level;
    theme.IsReward = kind;
    for (const int s : stars) theme.Items.push_back({s, 0});
    theme.Reward = {{CommodityType::Diamond, 0, 10 * index}};
    return theme;
}

// Two permanent themes (one above level 5, one a reward theme) and two season themes.
IllustratedConfigs Album() {
    // An index starts at one while a position in List starts at zero, so theme 2 is at position 1.
    // Claims and the reward list use the position.
    IllustratedConfigs c;
    c.List = {Theme(1, false, "", {1, 1, 2}, 5), Theme(2, true, "7", {1, 3}), Theme(3, false, "", {1, 2}, 9),
              Theme(4, true, "8", {1, 1}), Theme(5, false, "", {3}, 1, CardType::Reward)};
    return c;
}

// A roll and a pick that record what the draw offered.
struct Fixed {
    // The lambdas hold a pointer to this object, so it must outlive the Chance made from it. The
    // method is const, hence the mutable field; -1 means that no pick was asked for.
    float r = 0;
    int picked = 0;
    mutable int offered = -1;
    AlbumRules::Chance chance() const {
        return {[this] { return r; }, [this](int count) {
                    offered = count;
                    return picked;
                }};
    }
};

TEST(AlbumRulesTest, TheRollSplitsAtSeventyFourAndNinetyNine) {
    // The borders belong to the lower star: 0.74 still gives one star and 0.99 still gives two.
    const std::pair<float, int> cases[] = {{0.0f, 1}, {0.74f, 1}, {0.7401f, 2}, {0.99f, 2}, {0.9901f, 3}, {1.0f, 3}};
    for (const auto& [r, star] : cases) EXPECT_EQ(AlbumRules::RollStar(r), star) << r;
}

TEST(AlbumRulesTest, ADrawTakesTheRolledStarFromItsPoolAndEveryNinthFavoursWhatIsNotOwned) {
    const IllustratedConfigs album = Album();
    struct Case {
        const char* what;
        PieceType pack;
        int count;  // draws made before this one
        std::vector<std::string> owned;
        float r;
        int offered;  // cards of the list picked from
        std::string card;  // with pick 0
    };
    // At level 5 the permanent pool is theme 1 alone: theme 3 needs level 9 and the reward theme
    // is left out. Its cards have stars 1, 1 and 2. A count of 8 makes the draw the ninth and 17
    // the eighteenth, where unowned cards and those of the rolled star are favoured. With "1_1"
    // and "1_2" owned and two stars rolled, both rules point to "1_3", so one card is offered.
    const Case cases[] = {
        {"permanent, star 1 at level 5", PieceType::Card, 0, {}, 0.74f, 2, "1_1"},
        {"permanent, star 2", PieceType::Card, 0, {}, 0.99f, 1, "1_3"},
        {"no star 3 card: any pool card", PieceType::Card, 0, {}, 1.0f, 3, "1_1"},
        {"season 7 only", PieceType::SeasonCard, 0, {}, 1.0f, 1, "2_2"},
        {"ninth, nothing owned: all favoured", PieceType::Card, 8, {}, 0.99f, 3, "1_1"},
        {"ninth: the unowned and the rolled", PieceType::Card, 8, {"1_1", "1_2"}, 0.99f, 1, "1_3"},
        {"ninth: unowned beat the rolled star's absence", PieceType::Card, 8, {"1_1", "1_3"}, 1.0f, 1, "1_2"},
        {"ninth, all owned, none rolled: the owned others", PieceType::Card, 17, {"1_1", "1_2", "1_3"}, 1.0f, 3,
         "1_1"},
    };
    for (const Case& c : cases) {
        IllustratedData data;
        data.LotteryCount = c.count;
        data.GetList = c.owned;
        const Fixed fixed{c.r, 0};
        EXPECT_EQ(AlbumRules::Draw(album, data, c.pack, 5, 7, false, fixed.chance()), c.card) << c.what;
        EXPECT_EQ(fixed.offered, c.offered) << c.what;
        EXPECT_EQ(data.LotteryCount, c.count + 1) << c.what;
        EXPECT_EQ(data.GetList, c.owned) << c.what << ": the draw itself records nothing";
    }
}

TEST(AlbumRulesTest, AnEmptyPoolDrawsNothingAndTheTutorialDrawIsTheFirstCardUncounted) {
    const IllustratedConfigs album = Album();
    IllustratedData data;
    const Fixed fixed;
    // No theme belongs to season 9, and no permanent theme is open at level 0, so both draws
    // return an empty name. They still count, which is why the counter reads 2.
    EXPECT_EQ(AlbumRules::Draw(album, data, PieceType::SeasonCard, 5, 9, false, fixed.chance()), "");
    EXPECT_EQ(AlbumRules::Draw(album, data, PieceType::Card, 0, 1, false, fixed.chance()), "") << "nothing open at 0";
    EXPECT_EQ(data.LotteryCount, 2);
    EXPECT_TRUE(data.GetList.empty());

    // The tutorial draw returns the first card whatever is owned, leaves the counter alone and
    // removes one earlier copy. The copy removed is the one at the front, so the order of the rest
    // shows which went.
    data.GetList = {"1_1", "2_1", "1_1"};
    EXPECT_EQ(AlbumRules::Draw(album, data, PieceType::Card, 5, 7, true, fixed.chance()), "1_1");
    EXPECT_EQ(data.LotteryCount, 2);
    EXPECT_EQ(data.GetList, (std::vector<std::string>{"2_1", "1_1"})) << "its first copy is taken back";
}

// Copies pile up in GetList, while NewList names a card once, at its first copy. Looking at the
// card takes that mark away, so a second look reports nothing.
TEST(AlbumRulesTest, ARecordAddsACopyAndMarksOnlyTheFirstNew) {
    IllustratedData data;
    EXPECT_TRUE(AlbumRules::Record(data, "2_1"));
    EXPECT_FALSE(AlbumRules::Record(data, "2_1"));
    EXPECT_FALSE(AlbumRules::Record(data, "2_1"));
    EXPECT_EQ(data.GetList.size(), 3u);
    EXPECT_EQ(data.NewList, std::vector<std::string>{"2_1"});
    EXPECT_EQ(AlbumRules::Copies(data, "2_1"), 3);
    const IllustratedConfigs album = Album();
    EXPECT_EQ(AlbumRules::OwnedCount(album.List[1], data), 1) << "copies count once";
    EXPECT_TRUE(AlbumRules::Look(data, "2_1"));
    EXPECT_FALSE(AlbumRules::Look(data, "2_1")) << "the first look is spent";
}

TEST(AlbumRulesTest, AClaimPaysACompleteThemeOnceAndAThemeOutsideTheListNothing) {
    const IllustratedConfigs album = Album();
    IllustratedData data;
    data.GetList = {"2_1", "2_2", "1_1"};
    // A theme that is not in the album yields a position that Claim must refuse without paying.
    EXPECT_FALSE(AlbumRules::Claim(album, data, AlbumRules::Position(album, Theme(99, false, "", {1}))));
    EXPECT_FALSE(AlbumRules::Claim(album, data, 0)) << "theme 1 lacks cards";
    const auto paid = AlbumRules::Claim(album, data, AlbumRules::Position(album, album.List[1]));
    ASSERT_TRUE(paid);
    // Theme 2 pays 10 times its index, so 20. The reward list stores its position, 1.
    EXPECT_EQ(paid->front().Count, 20);
    EXPECT_FALSE(AlbumRules::Claim(album, data, 1)) << "a second claim";
    EXPECT_EQ(data.RewardList, std::vector<int>{1});
}

// A dot needs a new card or a complete theme that is still unclaimed. The season dot also needs
// time left and a matching season: with time 0 a complete theme with a new card stays dark, and so
// does a new card of season 7 while 8 runs. The claimed value 1 is the position of theme 2.
TEST(AlbumRulesTest, TheDotsLightForNewOrCompleteUnclaimedThemesOfTheRunningSeasonOrThePermanentAlbum) {
    const IllustratedConfigs album = Album();
    struct Case {
        const char* what;
        std::vector<std::string> owned, fresh;
        std::vector<int> claimed;
        int season, time;
        bool seasonDot, permanentDot;
    };
    const Case cases[] = {
        {"nothing", {}, {}, {}, 7, 100, false, false},
        {"a new permanent card", {"1_2"}, {"1_2"}, {}, 7, 100, false, true},
        {"a complete season theme", {"2_1", "2_2"}, {}, {}, 7, 100, true, false},
        {"claimed", {"2_1", "2_2"}, {}, {1}, 7, 100, false, false},
        {"the season has ended", {"2_1", "2_2"}, {"2_1"}, {}, 7, 0, false, false},
        {"another season runs", {"2_1"}, {"2_1"}, {}, 8, 100, false, false},
    };
    for (const Case& c : cases) {
        IllustratedData data;
        data.GetList = c.owned;
        data.NewList = c.fresh;
        data.RewardList = c.claimed;
        const AlbumRules::Dots dots = AlbumRules::TipDots(album, data, c.season, c.time);
        EXPECT_EQ(dots.season, c.seasonDot) << c.what;
        EXPECT_EQ(dots.permanent, c.permanentDot) << c.what;
    }
}

TEST(AlbumRulesTest, TheSeasonClockTheStoreAndThePastSeasons) {
    IllustratedInfo info;
    info.Start = 1000;
    info.End = 5000;
    info.Level = 5;
    const struct {
        // The start is inclusive and the result is the time left, 5000 - 1000 = 4000. Before the
        // start or below the required level it is -1, and after the end it runs below zero.
        int now, level, time;
    } clock[] = {{999, 5, -1}, {1000, 5, 4000}, {1000, 4, -1}, {5000, 9, 0}, {6000, 9, -1000}};
    for (const auto& c : clock) EXPECT_EQ(AlbumRules::ActivityTime(info, c.now, c.level), c.time) << c.now;

    // The store shows from 172800 down to 1, with both ends included. The mark follows the same
    // window but is also held back by either of its two flags.
    const std::pair<int, bool> store[] = {{172801, false}, {172800, true}, {1, true}, {0, false}, {-1, false}};
    for (const auto& [time, shown] : store) {
        EXPECT_EQ(AlbumRules::StoreButton(time), shown) << time;
        EXPECT_EQ(AlbumRules::StoreMark(false, true, time), shown) << time;
    }
    EXPECT_FALSE(AlbumRules::StoreMark(true, true, 10));
    EXPECT_FALSE(AlbumRules::StoreMark(false, false, 10));

    EXPECT_TRUE(AlbumRules::PastSeasons(1).empty());
    // Seasons before the current one are grouped in pairs. With season 4 running there are three,
    // so the last pair is filled up with 0.
    EXPECT_EQ(AlbumRules::PastSeasons(4), (std::vector<std::array<int, 2>>{{1, 2}, {3, 0}}));
    EXPECT_EQ(AlbumRules::PastSeasons(5), (std::vector<std::array<int, 2>>{{1, 2}, {3, 4}}));
}

TEST(AlbumRulesTest, ASevenCardThemeLaysItsCellsInThreeColumns) {
    // Columns are 230 apart and rows 316 apart. Cell 6 starts the third row: 209 - 2 * 316 = -423.
    const engine::Vec2 cells[] = {{-230, 209}, {0, 209}, {230, 209}, {-230, -107}, {0, -107}, {230, -107}, {-230, -423}};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(AlbumRules::Cell(i).x, cells[i].x) << i;
        EXPECT_EQ(AlbumRules::Cell(i).y, cells[i].y) << i;
    }
}

TEST(AlbumRulesTest, ThePassBarFillsRowByRowAndStaysFullPastTheLast) {
    std::vector<FeierPassItemConfigs> rows(3);
    rows[0].Count = 3;
    rows[1].Count = 5;
    rows[2].Count = 10;
    // Points are used up row by row: 17 fills 3 and 5 and leaves 9 of 10, so the bar is 9 / 10 *
    // 250 = 225 wide. A filled row moves on to the next at zero, but the last stays full, so 18
    // and 40 give the same bar.
    const struct {
        int points, value, count, level;
        float width;
    } cases[] = {{0, 0, 3, 1, 0}, {2, 2, 3, 1, 2 / 3.0f * 250}, {3, 0, 5, 2, 0}, {17, 9, 10, 3, 225}, {18, 10, 10, 3, 250},
                 {40, 10, 10, 3, 250}};
    for (const auto& c : cases) {
        const AlbumRules::PassProgress bar = AlbumRules::Pass(rows, c.points);
        EXPECT_EQ(bar.value, c.value) << c.points;
        EXPECT_EQ(bar.count, c.count) << c.points;
        EXPECT_EQ(bar.level, c.level) << c.points;
        EXPECT_FLOAT_EQ(bar.width, c.width) << c.points;
    }
    IllustratedSeasonData season;
    // Eight points reach rows 0 and 1, and the paid pass opens two sides in each, four rewards in
    // total. Of the claimed keys, 0 is row 0's free side and 101 is row 1's paid side, which
    // leaves two.
    season.New = 8;
    season.IsVip = true;
    season.Get = {0, 101};
    EXPECT_EQ(AlbumRules::PassBadge(rows, season), 2) << "row 0's paid side and row 1's free side";
}

// A new season code clears that season's cards, marks and claims and keeps the others'.
TEST(AlbumRulesTest, ANewSeasonCodeClearsOnlyItsOwnSeasonAndTheSameCodeTwiceChangesNothing) {
    IllustratedConfigs album = Album();
    EventSchedules schedules;
    PlayerData player;
    int saves = 0;
    EventServices services;
    services.now = [] { return 2000; };
    services.save = [&saves] { ++saves; };
    services.Lend(AlbumRules::kActivity, static_cast<const IllustratedConfigs*>(&album));
    // The part after the comma is the season code, and the number behind its underscore becomes
    // the schedule's Id. The clock reads 2000, inside the 1000 to 9000 of the entry.
    const auto init = [&](const std::string& param) {
        ActivityInfo entry;
        entry.activity_number = AlbumRules::kActivity;
        entry.activity_param = param;
        entry.start_time = 1000;
        entry.end_time = 9000;
        return EventInitialisers(schedules, player, services).Init(entry);
    };
    ASSERT_TRUE(init("5,1023_7"));
    IllustratedData& cards = *player.IllustratedData;
    // Theme 4 belongs to season 8, so its cards "4_1" and "4_2" and its claim at position 3 must
    // go. Theme 2 of season 7 and the permanent theme 1 keep theirs.
    cards.GetList = {"2_1", "4_1", "4_1", "1_1", "4_2"};
    cards.NewList = {"4_1", "2_2"};
    cards.RewardList = {1, 3};
    IllustratedSeasonData& season7 = *player.IllustratedSeasonData;
    season7.New = 6;
    season7.IsGuide = false;
    ASSERT_TRUE(init("5,1023_8"));
    // The season record is read from the player again after the change, while the reference to the
    // cards taken earlier stays in use, so the initialiser must edit the cards in place. Points
    // return to 0, but the finished guide is carried over.
    const IllustratedSeasonData& season8 = *player.IllustratedSeasonData;
    EXPECT_EQ(season8.Code, "1023_8");
    EXPECT_EQ(season8.New, 0);
    EXPECT_FALSE(season8.IsGuide);
    EXPECT_TRUE(season8.IsStart);
    EXPECT_EQ(cards.GetList, (std::vector<std::string>{"2_1", "1_1"}));
    EXPECT_EQ(cards.NewList, std::vector<std::string>{"2_2"});
    EXPECT_EQ(cards.RewardList, std::vector<int>{1});
    // Running the same code again must neither clear the card just added nor save, so the number
    // of saves is compared with the one noted here.
    const int savedOnce = saves;
    cards.GetList.push_back("4_1");
    ASSERT_TRUE(init("5,1023_8"));
    EXPECT_EQ(cards.GetList.back(), "4_1") << "the same code keeps season 8's new cards";
    EXPECT_EQ(saves, savedOnce);
    EXPECT_EQ(schedules.IllustratedData->Id, 8);
}

}  // namespace
}  // namespace game
