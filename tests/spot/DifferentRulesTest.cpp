/*
 * Checks the rules of the spot-the-difference game without a scene: where a tap lands, how a
 * picture is scaled and panned, how levels fall into chapters, and how time, videos and lives are
 * counted. Most tests run a table of inputs through one DifferentRules function, with values
 * chosen at and just past a limit. DifferentPlay keeps state between calls, so the countdown test
 * is one sequence in which each step builds on the time and finds left before it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/UtilTools.h"
#include "engine/Random.h"
#include "events/puzzles/spot/DifferentRules.h"

namespace {

using game::DifferentConfig;
using game::DifferentEventDataConfig;
using game::DifferentPlay;
using game::DifferentRules;
using engine::Vec2;

// The position is the centre of the area, so Area(-10, 0, 40, 20) covers x -30 .. 10 and y -10 ..
// 10.
DifferentEventDataConfig Area(int x, int y, int w, int h) { return {{x, y}, {w, h}}; }

TEST(DifferentRulesTest, ATapFindsTheFirstListedAreaThatHoldsItBoundsIncluded) {
    // Area 0 and 1 overlap between x 0 and 10.
    const std::vector<DifferentEventDataConfig> areas = {Area(-10, 0, 40, 20), Area(10, 0, 20, 20), Area(100, 100, 1, 1)};
    struct Case {
        Vec2 p;
        int index;
    };
    // The point (10, 10) is a corner of area 0 and also inside area 1's x range, and the first
    // listed wins. Area 2 is one unit wide, so it reaches to 100.5 and no longer holds 100.6.
    const Case cases[] = {{{5, 0}, 0},        {{10, 10}, 0},       {{10.5f, -10}, 1}, {{20.01f, 0}, -1},
                          {{100.5f, 100}, 2}, {{100.6f, 100}, -1}, {{-30, 10}, 0},    {{0, 10.5f}, -1}};
    for (const Case& c : cases) EXPECT_EQ(DifferentRules::HitIndex(areas, c.p), c.index) << c.p.x << "," << c.p.y;
}

TEST(DifferentRulesTest, TheMagnifierPointsAtTheFirstAreaNotFoundWhateverTheOrderOfFinds) {
    EXPECT_EQ(DifferentRules::FirstUnfound(3, {2, 0}), 1);
    EXPECT_EQ(DifferentRules::FirstUnfound(3, {}), 0);
    EXPECT_EQ(DifferentRules::FirstUnfound(3, {1, 0, 2}), -1);
}

TEST(DifferentRulesTest, AGoodIsHitOnAtLeastFiftyAndMarkedTenLarger) {
    struct Case {
        Vec2 position, size;
        DifferentEventDataConfig hit, mark;
    };
    // Positions round down, -10.5 to -11 and 20.7 to 20, and sizes lose their fraction. Each side
    // of the hit area is then raised to at least 50 by itself, so 80 x 30 becomes 80 x 50, while
    // the mark adds 10 to the true size and gives 90 x 40.
    const Case cases[] = {
        {{-10.5f, 20.7f}, {30, 20}, Area(-11, 20, 50, 50), Area(-11, 20, 40, 30)},
        {{3, 4}, {80, 30}, Area(3, 4, 80, 50), Area(3, 4, 90, 40)},
        {{0, 0}, {64.9f, 70.2f}, Area(0, 0, 64, 70), Area(0, 0, 74, 80)},
    };
    for (const Case& c : cases) {
        const auto hit = DifferentRules::GoodHitArea(c.position, c.size);
        const auto mark = DifferentRules::GoodMarkArea(c.position, c.size);
        EXPECT_EQ(hit.Position, c.hit.Position);
        EXPECT_EQ(hit.Rect, c.hit.Rect) << c.size.x << "x" << c.size.y;
        EXPECT_EQ(mark.Rect, c.mark.Rect) << c.size.x << "x" << c.size.y;
    }
    // 30 x 20 at the origin: found anywhere within 25 on both axes.
    const std::vector<DifferentEventDataConfig> goods = {DifferentRules::GoodHitArea({0, 0}, {30, 20})};
    EXPECT_EQ(DifferentRules::HitIndex(goods, {25, -25}), 0);
    EXPECT_EQ(DifferentRules::HitIndex(goods, {25.5f, 0}), -1);
}

TEST(DifferentRulesTest, APictureFitsThePlayBoxAndIsNeverEnlarged) {
    struct Case {
        Vec2 size;
        float scale;
    };
    // The tighter side decides: 714 x 1076 is halved for its height alone. A picture of no width
    // gets scale 1 instead of a division by zero.
    const Case cases[] = {{{1428, 1076}, 0.5f}, {{500, 400}, 1}, {{714, 1076}, 0.5f}, {{0, 10}, 1}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(DifferentRules::FitScale(c.size), c.scale) << c.size.x << "x" << c.size.y;
}

TEST(DifferentRulesTest, APinchDoublesTheRatioWithinTheZoomAndIgnoresCoincidentTouches) {
    struct Case {
        float scale, distance, previous, least, most, result;
    };
    // The change in finger distance counts twice: from 100 to 110 is a tenth more, which takes
    // scale 1 to 1.2. The result is then held between least and most, as in the second row, where
    // it stops at 1.5. A previous distance of 0 gives no ratio, so the scale stays at 1.3.
    const Case cases[] = {
        {1, 110, 100, 1, 1.5f, 1.2f}, {1.4f, 200, 100, 1, 1.5f, 1.5f}, {1.2f, 50, 100, 1, 1.5f, 1},
        {1.3f, 80, 0, 1, 1.5f, 1.3f}, {0.5f, 100, 100, 0.5f, 1, 0.5f}, {0.6f, 90, 100, 0.5f, 1, 0.5f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(DifferentRules::Pinch(c.scale, c.distance, c.previous, c.least, c.most), c.result, 1e-5)
            << c.scale << " " << c.distance << "/" << c.previous;
    // At 1.5 on a 614 picture the pan reaches 153.5 each way; at 1 nothing moves.
    EXPECT_EQ(DifferentRules::Clamp({400, -400}, {153.5f, 153.5f}).x, 153.5f);
    EXPECT_EQ(DifferentRules::Clamp({400, -400}, {153.5f, 153.5f}).y, -153.5f);
    EXPECT_EQ(DifferentRules::Clamp({40, -4}, {0, 0}).x, 0);
}

// Only the number of levels per chapter matters to the numbering, so the items are left at their
// defaults.
DifferentConfig Chapters(std::initializer_list<int> counts) {
    DifferentConfig config;
    for (const int n : counts) config.List.push_back({.Index = 0, .LanguangeId = 0, .Items = std::vector<game::DifferentSubsectionConfigs>(static_cast<size_t>(n))});
    return config;
}

TEST(DifferentRulesTest, LevelsAreNumberedAcrossChaptersAndTheMapOpensTheChapterOfTheNextLevel) {
    const DifferentConfig three = Chapters({4, 5, 3});
    EXPECT_EQ(DifferentRules::LevelCount(three), 12);
    struct Case {
        int global, chapter, level;
    };
    // The chapters of 4, 5 and 3 levels start at 0, 4 and 9, so level 11 is the third of the last
    // chapter: 11 - 9 = 2.
    for (const Case c : {Case{0, 0, 0}, Case{4, 1, 0}, Case{11, 2, 2}}) {
        const auto place = DifferentRules::PlaceOf(three, c.global);
        ASSERT_TRUE(place) << c.global;
        EXPECT_EQ(place->chapter, c.chapter) << c.global;
        EXPECT_EQ(place->level, c.level) << c.global;
    }
    // A number past the last level has no place, so the result is empty. ChapterOf below differs:
    // it stays on the last chapter, even for 40.
    EXPECT_FALSE(DifferentRules::PlaceOf(three, 12));
    EXPECT_EQ(DifferentRules::FirstIndex(three, 2), 9);
    // Two chapters of 5 and 4: winning level 4 opens the second; all won shows the last.
    const DifferentConfig two = Chapters({5, 4});
    struct Next {
        int level, chapter;
    };
    for (const Next n : {Next{0, 0}, Next{4, 0}, Next{5, 1}, Next{8, 1}, Next{9, 1}, Next{40, 1}})
        EXPECT_EQ(DifferentRules::ChapterOf(two, n.level), n.chapter) << n.level;
}

TEST(DifferentRulesTest, TheGoodsDrawTakesHalfOfEachRowWithoutRepeats) {
    game::BaileyActivityConfigs rows;
    for (const int count : {9, 7, 2, 1, 0}) rows.List.push_back({.Count = count, .Level = 0, .Items = {}});
    // The seed makes the run repeatable, but the checks hold for any draw: size, no repeats, and
    // range.
    engine::Random::InitState(7);
    const auto drawn = DifferentRules::DrawGoods(rows);
    ASSERT_EQ(drawn.size(), 5u);
    // Half of the row's count, rounded down: 9 gives 4, and a row with a single good gives none
    // but still keeps its place in the result.
    const size_t wanted[] = {4, 3, 1, 0, 0};
    for (size_t i = 0; i < drawn.size(); ++i) {
        const auto& goods = drawn[i].Item;
        EXPECT_EQ(goods.size(), wanted[i]) << "row " << i;
        EXPECT_EQ(std::set<int>(goods.begin(), goods.end()).size(), goods.size()) << "row " << i;
        for (const int g : goods) EXPECT_TRUE(g >= 0 && g < rows.List[i].Count) << g;
    }
    EXPECT_TRUE(DifferentRules::DrawGoods({}).empty());
}

TEST(DifferentRulesTest, VideosADayGrowWithTheGroup) {
    // Groups outside 1 .. 4, here 0 and 9, get the 2 videos of group 1.
    const std::pair<int, int> cases[] = {{1, 2}, {2, 3}, {3, 5}, {4, 10}, {0, 2}, {9, 2}};
    for (const auto& [group, videos] : cases) EXPECT_EQ(DifferentRules::VideosADay(group), videos) << group;
}

TEST(DifferentRulesTest, APlayCountsDownFromTwoMinutesAndAMissCostsTenSeconds) {
    DifferentPlay play;
    play.Start(3);
    EXPECT_EQ(game::UtilTools::TimeCountDown(play.DownTime), "2m");
    EXPECT_EQ(play.OnTap(-1), DifferentPlay::Tap::Miss);
    EXPECT_EQ(game::UtilTools::TimeCountDown(play.DownTime), "1m50s");
    EXPECT_EQ(play.OnTap(1), DifferentPlay::Tap::Found);
    EXPECT_EQ(play.OnTap(1), DifferentPlay::Tap::Again);
    EXPECT_EQ(play.DownTime, 110) << "a found area costs nothing again";
    EXPECT_EQ(play.OnTap(0), DifferentPlay::Tap::Found);
    // The third different area wins, whatever the order of the finds; the repeated tap on 1 must
    // not count towards the three.
    EXPECT_EQ(play.OnTap(2), DifferentPlay::Tap::Won);
    // A miss at 8 s ends the level; a revive gives 61 s, shown as a minute after a second.
    play.DownTime = 8;
    play.OnTap(-1);
    EXPECT_TRUE(play.TimedOut());
    // The miss takes only the 8 seconds left, so the time stops at 0 and not at -2.
    EXPECT_EQ(play.DownTime, 0);
    play.Revive();
    play.Step();
    EXPECT_EQ(game::UtilTools::TimeCountDown(play.DownTime), "1m");
    // The warning starts at 15 seconds: 16 is still quiet, and one step later it is on.
    play.DownTime = 16;
    EXPECT_FALSE(play.Warning());
    play.Step();
    EXPECT_TRUE(play.Warning());
}

TEST(DifferentRulesTest, LivesComeBackOneEveryHalfHourUpToThree) {
    const game::LivesRule rule = DifferentRules::Lives();
    struct Case {
        int lives, elapsed, lives_after, counted;  // counted: seconds already towards the next
    };
    // In the first row 50 minutes hold one full half hour, so one life returns and 20 minutes stay
    // counted. In the last, the lives fill up and the 600 seconds over are dropped, so nothing is
    // counted while full.
    const Case cases[] = {{1, 50 * 60, 2, 20 * 60}, {0, 2 * 3600, 3, 0}, {2, 1799, 2, 1799}, {0, 3 * 3600 + 600, 3, 0}};
    for (const Case& c : cases) {
        // Refresh writes to both variables: it moves recovery forward by the time already paid out
        // in lives, which is why the seconds still counted are now - recovery.
        int lives = c.lives, recovery = 1000;
        const int now = recovery + c.elapsed;
        rule.Refresh(lives, recovery, now);
        EXPECT_EQ(lives, c.lives_after) << c.lives << " after " << c.elapsed;
        EXPECT_EQ(now - recovery, c.counted) << c.lives << " after " << c.elapsed;
    }
}

}  // namespace
