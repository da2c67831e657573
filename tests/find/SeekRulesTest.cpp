/*
 * Checks the arithmetic and the choices behind the find event: the card strip, sprite and object
 * names, the scene fallback, and the level ladder with its payout. The rules are called as plain
 * functions of their arguments, so tables of cases are enough and no scene or fixture is set up.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "events/find/FindRules.h"
#include "events/find/SeekRules.h"

using game::FindRules;
using game::SeekRules;

namespace {

TEST(SeekRulesTest, TheStripScrollsOnlyWhenItsCardsAreWiderThanTheScreen) {
    struct Case {
        int count;
        float card;
        bool scrolls;
    };
    // C = 1080: a = 1060.
    const Case cases[] = {{1, 1060, false}, {4, 265, false}, {7, 1060.0f / 7, false}, {8, 150, true}, {16, 150, true}};
    // The cards share 1060 until one would be narrower than 150. Seven get about 151.4 each and
    // still fit; eight would get 132.5, so they stay at 150, take 1200 and scroll.
    for (const Case& c : cases) {
        const float card = SeekRules::CardWidth(1080, c.count);
        EXPECT_FLOAT_EQ(card, std::max(150.0f, c.card)) << c.count;
        EXPECT_EQ(SeekRules::Scrolls(card * static_cast<float>(c.count), 1080), c.scrolls) << c.count;
    }
    // A strip that does not scroll always rests; a wide one centres a card, clamped to its ends.
    const float narrow = 4 * 265.0f;
    for (const float x : {-397.5f, 0.0f, 397.5f}) EXPECT_FLOAT_EQ(SeekRules::ScrollTarget(x, narrow, 1080), -20);
    const float wide = 16 * 150.0f;  // rests at 650
    // The first argument is a card's centre measured from the middle of the strip: sixteen cards
    // of 150 run from -1125 to 1125. The target is its negative, so 75 gives -75, while 1125 would
    // give -1125 and stops at -650.
    EXPECT_FLOAT_EQ(SeekRules::ScrollTarget(-1125, wide, 1080), 650);
    EXPECT_FLOAT_EQ(SeekRules::ScrollTarget(75, wide, 1080), -75);
    EXPECT_FLOAT_EQ(SeekRules::ScrollTarget(1125, wide, 1080), -650);
}

TEST(SeekRulesTest, SegmentsCardsAndTheMagnifierCount) {
    // A lone segment is both first and last, and the sprite for the last one wins.
    EXPECT_EQ(SeekRules::SegmentSprite(0, 1), "icon/progress_icon_3");
    EXPECT_EQ(SeekRules::SegmentSprite(0, 3), "icon/progress_icon_1");
    EXPECT_EQ(SeekRules::SegmentSprite(1, 3), "icon/progress_icon_2");
    EXPECT_EQ(SeekRules::SegmentSprite(2, 3), "icon/progress_icon_3");
    struct Name {
        std::string name;
        int row;
        bool isText;
    };
    for (const Name& n : std::vector<Name>{{"9401_1_kite", 9401, true}, {"9401_0", 9401, false}, {"77_x1", 77, false},
                                           {"12_", 12, false}, {"oops", 0, false}}) {
        // The row is the number before the first underscore, or 0 when the name does not start
        // with one.
        EXPECT_EQ(SeekRules::ReadName(n.name).row, n.row) << n.name;
        EXPECT_EQ(SeekRules::ReadName(n.name).isText, n.isText) << n.name;
    }
    // Below zero is the one free use; after it the player holds three.
    EXPECT_EQ(SeekRules::AfterUse(-1), 3);
    EXPECT_EQ(SeekRules::AfterUse(1), 0);
    EXPECT_EQ(SeekRules::AfterUse(3), 2);
}

// The server names the scene: a missing one falls back to lower ids of its own thousand, never
// further, and a run of misses ends.
TEST(SeekRulesTest, AMissingSceneFallsBackWithinItsThousandAndStops) {
    const std::set<int> shipped = {6001, 7001, 7002};
    const auto exists = [&](int id) { return shipped.count(id) > 0; };
    struct Case {
        int asked;
        std::optional<int> found;
    };
    // 7005 steps down past 7004 and 7003 to 7002. 8003 stops at the bottom of its own thousand and
    // never reaches 7002, while 6999 goes all the way down to 6001.
    const Case cases[] = {{7002, 7002}, {7005, 7002}, {7001, 7001}, {7000, std::nullopt}, {8003, std::nullopt},
                          {9001, std::nullopt}, {6999, 6001}, {0, std::nullopt}, {-5, std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(SeekRules::SceneId(c.asked, exists), c.found) << c.asked;
    int asked = 0;
    // The callback counts its calls and always answers no. From the largest int down to 2147483000
    // there are 648 ids, so the search must end within the bound of 1000.
    EXPECT_EQ(SeekRules::SceneId(2147483647, [&](int) { return ++asked, false; }), std::nullopt);
    EXPECT_LE(asked, 1000);
}

TEST(FindRulesTest, TheLadderShowsTheLevelPlayedForAndItsProgress) {
    // Each count is what its own level needs on top of the ones before, so the levels are reached
    // at 3, 8 and 16 finds. With 7 found, level 0 is reached and 4 of the next 5 are done, which
    // fills 4/5 of the 270 wide bar, or 216.
    const std::vector<int> counts = {3, 5, 8};
    struct Case {
        int found;
        int level;
        int text;
        std::string progress;
        float width;
    };
    const Case cases[] = {
        {0, -1, 1, "0/3", 0},  {2, -1, 1, "2/3", 180}, {3, 0, 2, "0/5", 0},
        {7, 0, 2, "4/5", 216}, {8, 1, 3, "0/8", 0},    {16, 2, 4, "5/5", 270},
        {40, 2, 4, "5/5", 270},
    };
    for (const Case& c : cases) {
        const int level = FindRules::Level(c.found, counts);
        EXPECT_EQ(level, c.level) << c.found;
        EXPECT_EQ(FindRules::LevelText(level), c.text) << c.found;
        const FindRules::Progress p = FindRules::ProgressOf(c.found, level, counts);
        // Once the last level is reached there is no next need to show, so the full flag stands
        // for the fixed text 5/5.
        EXPECT_EQ(p.full ? std::string("5/5") : std::to_string(p.done) + "/" + std::to_string(p.need), c.progress) << c.found;
        EXPECT_FLOAT_EQ(p.width, c.width) << c.found;
    }
    // From four reached levels on the text stays at 5; the track grows by 806/5 a level up to 846.
    EXPECT_EQ(FindRules::LevelText(3), 5);
    EXPECT_EQ(FindRules::LevelText(7), 5);
    EXPECT_FLOAT_EQ(FindRules::TrackHeight(-1), 0);
    EXPECT_FLOAT_EQ(FindRules::TrackHeight(0), 806.0f / 5);
    EXPECT_FLOAT_EQ(FindRules::TrackHeight(4), 806);
    // Six steps of 161.2 would make 967.2, so the height is held at 846.
    EXPECT_FLOAT_EQ(FindRules::TrackHeight(5), 846);
}

TEST(FindRulesTest, CardIconsAndTheLevelsTheEndPays) {
    EXPECT_EQ(FindRules::IconSlots(1), (std::vector<engine::Vec2>{{56, 4}}));
    EXPECT_EQ(FindRules::IconSlots(2), (std::vector<engine::Vec2>{{-20, 4}, {120, 4}}));
    // More than three icons still get only three slots.
    EXPECT_EQ(FindRules::IconSlots(5).size(), 3u);
    EXPECT_EQ(FindRules::Unpaid(-1, {}), std::vector<int>{});
    // Levels count from 0 up to the one reached, less those already claimed: of 0 to 3 with 1 and
    // 3 claimed, 0 and 2 are left. A level of -1 means none reached and pays nothing.
    EXPECT_EQ(FindRules::Unpaid(3, {1, 3}), (std::vector<int>{0, 2}));
    EXPECT_EQ(FindRules::Unpaid(2, {0, 1, 2}), std::vector<int>{});
}

}  // namespace
