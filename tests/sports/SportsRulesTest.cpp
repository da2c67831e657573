/*
 * Checks the contest's rules as plain functions over numbers and a SportsData record, without
 * starting the game. The draws take their random source as a Pick argument, so kLowest and
 * kHighest replace chance by the two ends of a range and make the results exact. The restart test
 * passes one record through failure, restart, start and a completed order, so its steps must stay
 * in that order.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "core/PKTaskItemInfoExcelItem.h"
#include "core/data/SportsData.h"
#include "events/sports/SportsRules.h"

namespace {

using game::SportsData;
using game::SportsRules;
using game::SportsStatus;

// A Pick gets an inclusive minimum and an exclusive maximum: for 0 and 10 these two give 0 and 9.
const SportsRules::Pick kLowest = [](int min, int) { return min; };
const SportsRules::Pick kHighest = [](int, int maxExclusive) { return maxExclusive - 1; };

TEST(SportsRulesTest, PlayerLevelsMapToTheirPkBands) {
    for (const auto& [level, band] : std::vector<std::pair<int, int>>{
             {1, 30}, {4, 30}, {5, 5}, {8, 5}, {9, 9}, {12, 9}, {13, 13}, {17, 13}, {18, 18}, {29, 18}, {30, 30}, {60, 30}})
        EXPECT_EQ(SportsRules::Band(level), band) << level;
}

TEST(SportsRulesTest, SixOrdersOfTheBandWithoutRepeatsAndAShortBandRepeats) {
    std::vector<game::PKTaskItemInfoExcelItem> rows;
    for (int id = 1; id <= 9; ++id) {
        game::PKTaskItemInfoExcelItem row;
        row.Id = id;
        row.Level = id <= 7 ? 5 : 9;
        rows.push_back(row);
    }
    // Level 6 lies in band 5, which has rows 1 to 7. Taking the last row left each time gives 7
    // down to 2, so a drawn row must leave the pool.
    const std::vector<int> run = SportsRules::DrawTaskIds(rows, 6, kHighest);
    EXPECT_EQ(run, (std::vector<int>{7, 6, 5, 4, 3, 2}));
    // Band 9 has just rows 8 and 9, so the pool fills again each time both are used, until six are
    // drawn.
    EXPECT_EQ(SportsRules::DrawTaskIds(rows, 10, kLowest), (std::vector<int>{8, 9, 8, 9, 8, 9}));
    // Level 40 maps to band 30, which has no row here: the result is an empty list, not rows of
    // another band.
    EXPECT_TRUE(SportsRules::DrawTaskIds(rows, 40, kLowest).empty());
}

TEST(SportsRulesTest, TheFieldThinsByTheTableAfterEachOrder) {
    struct Case {
        int level, low, high;
    };
    for (const Case& c : {Case{1, 95, 97}, Case{2, 85, 93}, Case{3, 75, 83}, Case{4, 56, 73}, Case{5, 36, 54}, Case{6, 15, 34}}) {
        EXPECT_EQ(SportsRules::DrawPeople(c.level, kLowest), c.low) << c.level;
        EXPECT_EQ(SportsRules::DrawPeople(c.level, kHighest), c.high) << c.level;
    }
    EXPECT_EQ(SportsRules::DrawPeople(7, kLowest), 100) << "no row: the field stays";
}

TEST(SportsRulesTest, TheRewardShrinksWithTheTimeSinceTheEventFirstShowed) {
    // The limits of one and six hours, 3600 and 21600 seconds, still pay the higher count.
    for (const auto& [elapsed, count] : std::vector<std::pair<int, int>>{{0, 3}, {3600, 3}, {3601, 2}, {21600, 2}, {21601, 1}})
        EXPECT_EQ(SportsRules::RewardCount(elapsed), count) << elapsed;
}

TEST(SportsRulesTest, AFailureEndsWithinTheLastHourAndOtherwiseRestartsTheWholeField) {
    EXPECT_TRUE(SportsRules::FailEnds(59 * 60));
    EXPECT_FALSE(SportsRules::FailEnds(61 * 60));
    SportsData data;
    data.Status = SportsStatus::Fail;
    data.Level = 4;
    data.People = 40;
    data.StartTime = 77;
    data.Items.resize(12);
    SportsRules::Restart(data, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(data.Status, SportsStatus::Again);
    EXPECT_EQ(data.Level, 0);
    EXPECT_EQ(data.People, 100);
    EXPECT_TRUE(data.Items.empty());
    EXPECT_EQ(data.TaskId.size(), 6u);
    EXPECT_EQ(data.StartTime, 77) << "a restart keeps the first showing";

    SportsRules::StartRun(data, SportsRules::DrawContestants(2, 3, 4, 20, kHighest), 1000);
    EXPECT_EQ(data.Status, SportsStatus::Ing);
    // Starting a run and completing an order each set Time to one hour after the moment passed in:
    // 1000 + 3600 here, 2000 + 3600 below.
    EXPECT_EQ(data.Time, 4600);
    SportsRules::CompleteOrder(data, 2000, 96);
    EXPECT_EQ(data.Level, 1);
    EXPECT_EQ(data.Time, 5600);
    EXPECT_EQ(data.People, 96);
}

TEST(SportsRulesTest, ThePlayerStandsInFrontAndTheRivalsInTheirRows) {
    for (const auto& pick : {kLowest, kHighest}) {
        const std::vector<game::SportsItemData> items = SportsRules::DrawContestants(2, 3, 4, 20, pick);
        ASSERT_EQ(items.size(), 12u);
        EXPECT_EQ(items[0].Frame, 2);
        EXPECT_EQ(items[0].Head, 3);
        EXPECT_EQ(items[0].ix, 0);
        EXPECT_EQ(items[0].iy, 0);
        for (int i = 1; i < 12; ++i) {
            EXPECT_LT(items[static_cast<size_t>(i)].Head, 20);
            EXPECT_LT(items[static_cast<size_t>(i)].Frame, 4);
            // Each rival has a strip of its own, eight high: 0 .. 7 for i = 1 and 80 .. 87 for i =
            // 11.
            EXPECT_GE(items[static_cast<size_t>(i)].iy, 8 * (i - 1));
            EXPECT_LE(items[static_cast<size_t>(i)].iy, 8 * (i - 1) + 7);
        }
    }
    EXPECT_EQ(SportsRules::DrawContestants(0, 0, 4, 20, kLowest)[5].ix, -90) << "base -90, offset 0 .. 9 either side";
    EXPECT_EQ(SportsRules::DrawContestants(0, 0, 4, 20, kHighest)[5].ix, -90 - 9);
}

TEST(SportsRulesTest, ATargetAskedTwiceNeedsTwoPiecesForItsSecondTick) {
    const std::vector<int> targets = {1016, 1016, 1124};
    // Pieces are used up in target order, so the single 1016 ticks the first ask and leaves none
    // for the second.
    EXPECT_EQ(SportsRules::Ticks(targets, {{1016, 1}, {1124, 1}}), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(SportsRules::Ticks(targets, {{1016, 2}}), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(SportsRules::Ticks(targets, {}), (std::vector<bool>{false, false, false}));
}

}  // namespace
