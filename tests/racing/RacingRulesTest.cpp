/*
 * Checks the racing rules as plain functions over a RacingData record, with no engine or server
 * running. Randomness and time are passed in: a Spread or Pick replaces the random draw and the
 * clock is an integer argument, so each expectation is an exact number or a tight window. The
 * cases follow a race through its life, from the rival's checkpoint times and the hand-ins to the
 * finish, the reward rows, and the draw of items and of the rival's head.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/RacingData.h"
#include "events/racing/RacingRules.h"

namespace {

using game::RacingData;
using game::RacingRules;

// The two ends of a random spread: kLow adds nothing and kHigh adds the whole range. What holds at
// both ends marks the limits of the checkpoint times.
const RacingRules::Spread kLow = [](float) { return 0.0f; };
const RacingRules::Spread kHigh = [](float max) { return max; };

// A race of `rounds` whose rival finishes at `last`.
RacingData Race(int level, int difficulty, int index, int finishTime, int last) {
    RacingData data;
    data.Level = level;
    data.Difficulty = difficulty;
    data.Index = index;
    data.FinishTime = finishTime;
    // There are four checkpoints 100 seconds apart whatever the level, and the last one decides
    // win or loss. With last = 500 they are 200, 300, 400 and 500.
    data.Times = {last - 300, last - 200, last - 100, last};
    return data;
}

game::CommodityItem Gold(int count) {
    game::CommodityItem item;
    item.Type = game::CommodityType::Gold;
    item.Count = count;
    return item;
}

TEST(RacingRulesTest, TheRivalFinishesAfterItsWholeTimeAndNoCheckpointComesLater) {
    for (int difficulty = 0; difficulty <= RacingRules::kMaxDifficulty; ++difficulty)
        for (int rounds : {4, 5, 6})
            for (const auto& spread : {kLow, kHigh}) {
                const std::vector<int> times = RacingRules::RivalTimes(1000, difficulty, rounds, spread);
                ASSERT_EQ(static_cast<int>(times.size()), rounds);
                // The spread may move the earlier checkpoints, but the final one is exactly the
                // start plus the difficulty's whole time.
                EXPECT_EQ(times.back(), 1000 + RacingRules::kRivalTimes[static_cast<size_t>(difficulty)]) << difficulty;
                EXPECT_TRUE(std::is_sorted(times.begin(), times.end())) << difficulty << " " << rounds;
            }
    EXPECT_EQ(RacingRules::RivalTimes(0, 0, 4, kLow).back(), 600);
    EXPECT_EQ(RacingRules::RivalTimes(0, 8, 4, kLow).back(), 14400);
    EXPECT_EQ(RacingRules::RivalTimes(0, 12, 4, kLow).back(), 14400) << "a save's difficulty out of range is clamped";
}

TEST(RacingRulesTest, TheFirstCheckpointOfTheDefaultRaceFallsInItsWindowOnTheSinglePrecisionGrain) {
    EXPECT_EQ(RacingRules::RivalTimes(0, 4, 4, kLow).front(), 1080);
    EXPECT_EQ(RacingRules::RivalTimes(0, 4, 4, kHigh).front(), 1440);
    // A float keeps 24 significant bits, so between 2^30 and 2^31 neighbouring values lie 2^7 =
    // 128 apart. The window below is therefore widened by one step on each side, and each time
    // must be a multiple of 128.
    constexpr int now = 1'800'000'000;  // a present-day clock: floats step by 128 s there
    for (const auto& spread : {kLow, kHigh}) {
        const std::vector<int> times = RacingRules::RivalTimes(now, 4, 4, spread);
        EXPECT_GE(times.front(), now + 1080 - 128);
        EXPECT_LE(times.front(), now + 1440 + 128);
        for (const int t : times) EXPECT_EQ(t % 128, 0) << t;
    }
}

TEST(RacingRulesTest, FinishingMovesTheDifficultyWithinItsBoundsAndATieWins) {
    struct Case {
        int difficulty;
        int late;  // finish minus the rival's last checkpoint
        bool won;
        int after;
    };
    // In turn: a tie wins and lifts 4 to 5, a win at 8 stays at 8, a loss by one second at 0 stays
    // at 0, and the same loss at 4 drops to 3.
    for (const Case& c : {Case{4, 0, true, 5}, Case{8, -50, true, 8}, Case{0, 1, false, 0}, Case{4, 1, false, 3}}) {
        RacingData data = Race(2, c.difficulty, 6, 5000 + c.late, 5000);
        data.Ranking = {1};
        // No reward rows are given, so this also shows that the finish updates the record when
        // there is nothing to pay.
        const RacingRules::Finish finish = RacingRules::FinishRound(data, {});
        EXPECT_EQ(finish.won, c.won) << c.difficulty << " " << c.late;
        EXPECT_EQ(data.Difficulty, c.after) << c.difficulty << " " << c.late;
        // The new place is appended, so the earlier 1 stays in front.
        EXPECT_EQ(data.Ranking, (std::vector<int>{1, c.won ? 1 : 2}));
        EXPECT_EQ(data.Level, 3);
        EXPECT_EQ(data.Index, 0);
        EXPECT_EQ(data.FinishTime, -1);
        EXPECT_TRUE(data.IsPop);
    }
}

TEST(RacingRulesTest, RacesPastTheRowsPayTheLastRowWinOrLose) {
    game::FeierPassItemConfigs first, last;
    first.Vip = {Gold(10)};
    first.Normal = {Gold(1)};
    last.Vip = {Gold(90)};
    last.Normal = {Gold(9)};
    const RacingRules::Rows rows = {first, last};
    // Level 7 lies far beyond the two rows, so the last row pays. Finishing at 100 against 200
    // wins and takes Vip, 90; finishing at 300 loses and takes Normal, 9.
    RacingData won = Race(7, 4, 6, 100, 200);
    EXPECT_EQ(RacingRules::FinishRound(won, rows).rewards.at(0).Count, 90);
    RacingData lost = Race(7, 4, 6, 300, 200);
    EXPECT_EQ(RacingRules::FinishRound(lost, rows).rewards.at(0).Count, 9);
    RacingData firstRace = Race(0, 4, 4, 100, 200);
    EXPECT_EQ(RacingRules::FinishRound(firstRace, rows).rewards.at(0).Count, 10);
}

TEST(RacingRulesTest, TheLastHandInClocksTheRaceAndAnUnclockedSaveIsClockedWhenThePanelOpens) {
    // Index 2 of four checkpoints: the first hand-in makes it 3, the second makes it 4, which
    // completes the race and sets the finish time.
    RacingData data = Race(0, 4, 2, -1, 5000);
    RacingRules::HandIn(data, 4000);
    EXPECT_EQ(data.FinishTime, -1) << "the race is still running";
    RacingRules::HandIn(data, 4900);
    EXPECT_EQ(data.FinishTime, 4900);
    EXPECT_FALSE(RacingRules::Clock(data, 6000)) << "a clocked race keeps its time";
    EXPECT_TRUE(RacingRules::Won(data));

    RacingData saved = Race(0, 4, 4, -1, 5000);  // an older save: complete, never clocked
    // Clock returns true only when it sets the time. At 5001 against the rival's 5000 the race is
    // lost by one second.
    EXPECT_TRUE(RacingRules::Clock(saved, 5001));
    EXPECT_FALSE(RacingRules::Won(saved));
}

TEST(RacingRulesTest, RoundsProgressAndThePodium) {
    for (const auto& [level, rounds] : std::vector<std::pair<int, int>>{{0, 4}, {1, 5}, {2, 6}, {9, 6}})
        EXPECT_EQ(RacingRules::GetRound(level), rounds) << level;
    EXPECT_EQ(RacingRules::RivalProgress({100, 200, 300}, 200), 1) << "a checkpoint at now is not passed yet";
    EXPECT_EQ(RacingRules::RivalProgress({100, 200, 300}, 301), 3);
    // The last argument is weighed against the player's Index: 2 against 2 leads, 1 against 2 does
    // not. When both are at 4 the finish time decides, and 500 against 500 still leads.
    EXPECT_TRUE(RacingRules::PlayerLeads(Race(0, 4, 2, -1, 500), 2));
    EXPECT_FALSE(RacingRules::PlayerLeads(Race(0, 4, 1, -1, 500), 2));
    EXPECT_TRUE(RacingRules::PlayerLeads(Race(0, 4, 4, 500, 500), 4));
    EXPECT_FALSE(RacingRules::PlayerLeads(Race(0, 4, 4, 501, 500), 4));
}

TEST(RacingRulesTest, ItemsComeFromTheBandWithoutRepeatsAndAShortBandRepeats) {
    auto row = [](int id, int chain, int level) {
        game::MergeItemInfoExcelItem r;
        r.Id = id;
        r.MergeType = chain;
        r.Level = level;
        return r;
    };
    // Clothing (12) 6..9 and Hat (13) 4..5 at level 10; Fish (16) only from level 11.
    const std::vector<game::MergeItemInfoExcelItem> rows = {row(1, 12, 5),  row(2, 12, 6), row(3, 12, 9), row(4, 12, 10),
                                                            row(5, 13, 4),  row(6, 13, 5), row(7, 13, 6), row(8, 16, 5),
                                                            row(9, 12, 7),  row(10, 12, 8)};
    const std::vector<int> band = RacingRules::Candidates(rows, 10);
    // The ids come back in row order. Row 1 is below Clothing's band, rows 4 and 7 lie above their
    // bands, and Fish is not open yet.
    EXPECT_EQ(band, (std::vector<int>{2, 3, 5, 6, 9, 10}));
    EXPECT_EQ(RacingRules::Candidates(rows, 11).size(), 8u) << "Clothing to 10 and Fish join";
    // Takes the last of the n choices left, which makes the draw below predictable: the first item
    // is the band's last id, 10.
    const RacingRules::Pick last = [](int n) { return n - 1; };
    const std::vector<int> drawn = RacingRules::DrawItems(band, 6, last);
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 6u);
    EXPECT_EQ(drawn.front(), 10);
    // Two items cannot fill four rounds, so after 3 and 2 the band is used afresh. An empty band
    // gives an empty list.
    EXPECT_EQ(RacingRules::DrawItems({2, 3}, 4, last), (std::vector<int>{3, 2, 3, 2}));
    EXPECT_TRUE(RacingRules::DrawItems({}, 4, last).empty());
}

TEST(RacingRulesTest, TheRivalNeverWearsThePlayersHead) {
    const RacingRules::Pick first = [](int) { return 0; };
    // The player's head is left out before the pick. Of heads 0 to 4 without 0 the first is 1;
    // without 3 the last is 4.
    EXPECT_EQ(RacingRules::DrawHead(5, 0, first), 1);
    EXPECT_EQ(RacingRules::DrawHead(5, 3, [](int n) { return n - 1; }), 4);
    EXPECT_EQ(RacingRules::DrawHead(1, 0, first), 0) << "no other head: head 0";
}

}  // namespace
