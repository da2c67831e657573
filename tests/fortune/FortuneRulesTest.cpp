/*
 * Checks the event's rules without a canvas: how a list of 24 pieces becomes a board of 25 cells,
 * where a shot can travel, what its hits pay, and how points and counts turn into levels, prices
 * and bar heights. Cells are numbered row by row, five to a row, from 0 at the top left, and
 * directions 0 to 3 are up, left, down and right. Type 0 is an empty cell. Tests that draw random
 * numbers seed the generator first, so that they repeat exactly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/data/FortuneData.h"
#include "engine/Random.h"
#include "events/common/BaileyActivityConfigs.h"
#include "events/fortune/FortuneRules.h"

namespace {

using game::FortuneBoard;
using game::FortuneRules;
using game::FortuneShot;

// Each number is what that level needs by itself, not a running total: {50, 100, 150} fills its
// levels at 50, 150 and 300 points.
std::vector<game::BaileyActivityItemConfigs> Levels(const std::vector<int>& needs) {
    std::vector<game::BaileyActivityItemConfigs> rows;
    for (const int need : needs) rows.push_back({need, 0, {}});
    return rows;
}

// A board of one kind of fruit with a few pieces set by cell.
FortuneBoard Board(int fruit, const std::map<int, int>& pieces) {
    FortuneBoard board;
    // Fills all 25 cells, so the board has no marker gap unless a case sets a cell to 0. With two
    // special pieces 23 fruits are left.
    board.fill(fruit);
    for (const auto& [cell, type] : pieces) board[static_cast<size_t>(cell)] = type;
    return board;
}

TEST(FortuneRulesTest, AFreshRecordHasThreeShotsTheCentreMarkerAndTheOldCode) {
    const game::FortuneData fresh;
    EXPECT_EQ(fresh.Count, 3);
    EXPECT_EQ(fresh.ChooseIndex, 12);
    EXPECT_TRUE(fresh.List.empty()) << "the first opening shuffles";
    EXPECT_EQ(fresh.Code, "1041_0");
}

TEST(FortuneRulesTest, AShuffleHoldsTheTwentyFourPiecesAndIsDealtAroundTheMarker) {
    // The seed only makes a failure repeatable; the counts below hold for any order of the pieces.
    engine::Random::InitState(7);
    game::FortuneData data;
    ASSERT_TRUE(FortuneRules::Fill(data));
    EXPECT_FALSE(FortuneRules::Fill(data)) << "a board that is not empty stays";
    std::map<int, int> counts;
    for (const int type : data.List) ++counts[type];
    const std::map<int, int> expected = {{1, 4}, {2, 5}, {3, 6}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {8, 1}, {9, 1}, {10, 1}};
    EXPECT_EQ(counts, expected);
    // The first, centre and last cells put the gap before, inside and after the list. With the
    // marker on 12, entries 0 to 11 take cells 0 to 11 and entries 12 to 23 take cells 13 to 24.
    for (const int marker : {0, 12, 24}) {
        data.ChooseIndex = marker;
        const FortuneBoard board = FortuneRules::Deal(data);
        EXPECT_EQ(board[static_cast<size_t>(marker)], 0);
        std::vector<int> rest;
        for (int cell = 0; cell < FortuneRules::kCells; ++cell)
            if (cell != marker) rest.push_back(board[static_cast<size_t>(cell)]);
        EXPECT_EQ(rest, data.List) << "cells in ascending order take the list's entries";
    }
}

TEST(FortuneRulesTest, ABadListOrMarkerDealsEmptyCellsInsteadOfReadingPastIt) {
    game::FortuneData data;
    // Only the first entry is a known piece. 99 and -3 become empty cells, as do the cells beyond
    // the three entries and the marker's, which leaves 24 zeros out of 25.
    data.List = {1, 99, -3};
    data.ChooseIndex = 40;
    const FortuneBoard board = FortuneRules::Deal(data);
    EXPECT_EQ(board[12], 0) << "an off-board marker is taken as the centre";
    EXPECT_EQ(board[0], 1);
    EXPECT_EQ(board[1], 0);
    EXPECT_EQ(board[2], 0);
    EXPECT_EQ(std::count(board.begin(), board.end(), 0), 24);
}

TEST(FortuneRulesTest, RunsGoOutwardToTheEdgeAndEdgesOfferFewerDirections) {
    struct Case {
        int cell, direction;
        std::vector<int> run;
    };
    // The runs must stop at the row's end: to the right of 9 there is nothing, although 10 is the
    // next number, and to the left of 9 the run ends at 5.
    const Case cases[] = {{12, 0, {7, 2}},  {12, 1, {11, 10}}, {12, 2, {17, 22}}, {12, 3, {13, 14}},
                          {0, 0, {}},       {0, 3, {1, 2, 3, 4}}, {9, 3, {}},     {9, 1, {8, 7, 6, 5}}};
    for (const Case& c : cases) EXPECT_EQ(FortuneRules::Run(c.cell, c.direction), c.run) << c.cell << " " << c.direction;
    EXPECT_EQ(FortuneRules::Directions(0), (std::vector<int>{2, 3})) << "a corner offers two";
    EXPECT_EQ(FortuneRules::Directions(2), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(FortuneRules::Directions(12).size(), 4u);
}

TEST(FortuneRulesTest, AWalkSweepsTheRunThreeTimesAndSpeedsUpToAFloor) {
    // The walk is three sweeps of the run plus w extra steps: 3 x 2 + 1 = 7.
    EXPECT_EQ(FortuneRules::WalkSteps(2, 0), 6);
    EXPECT_EQ(FortuneRules::WalkSteps(2, 1), 7);
    EXPECT_FLOAT_EQ(FortuneRules::WalkStepSeconds(0), 0.2f);
    EXPECT_FLOAT_EQ(FortuneRules::WalkStepSeconds(5), 0.1f);
    // Steps 0 to 5 lose 0.02 seconds each on average; at that rate step 12 would be negative, so
    // the floor of 0.05 holds.
    EXPECT_FLOAT_EQ(FortuneRules::WalkStepSeconds(12), 0.05f);
    // The landing cell is run[w] with w uniform: a run of 4 lands on each cell about a quarter of the time.
    engine::Random::InitState(3);
    std::array<int, 4> hits{};
    constexpr int kShots = 4000;
    for (int i = 0; i < kShots; ++i) {
        const int w = engine::Random::Range(0, 4);
        // The whole sweeps cancel in the remainder, which leaves w. If the range included 4, the
        // first cell would be hit about 1600 times, well outside the allowed 1000 plus or minus
        // 200.
        ++hits[static_cast<size_t>(FortuneRules::WalkSteps(4, w) % 4)];
    }
    for (const int h : hits) EXPECT_NEAR(h, kShots / 4, kShots / 20);
}

TEST(FortuneRulesTest, HitsPayEachFruitOnceAndChainThroughLinesAndTheAllClear) {
    struct Case {
        const char* what;
        FortuneBoard board;
        int landing;
        int points;
        size_t resolved;
    };
    // Resolved counts the line and all-clear pieces as well as the fruits: the line on 22 and its
    // four targets make 5. In the right-column case the line on 9 stays out of the count, since
    // the all-clear reaches only fruits there, so 23 fruits and itself make 24.
    const Case cases[] = {
        {"a fruit pays its points", Board(0, {{3, 5}}), 3, 50, 1},
        {"the marker's old cell pays nothing", Board(0, {}), 3, 0, 0},
        // Line up from 22 hits 17, 12, 7, 2 (all type 2: 4 x 10).
        {"a line pays its cells", Board(2, {{22, 6}}), 22, 40, 5},
        // Line right on 10 reaches 11..14; 12 is the all-clear, which hits 13, 14 and then every fruit.
        {"a fruit reached twice pays once", Board(1, {{10, 9}, {12, 10}}), 10, 23 * 5, 25},
        // All-clear in the right column has no right-hand cells: only the fruits.
        {"the all-clear in the right column hits fruits", Board(1, {{4, 10}, {9, 7}}), 4, 23 * 5, 24},
        // A line pointing off the board hits nothing.
        {"a line off the board", Board(1, {{0, 6}}), 0, 0, 1},
    };
    for (const Case& c : cases) {
        FortuneShot shot(c.board);
        EXPECT_EQ(shot.ResolveAll(c.landing), c.points) << c.what;
        EXPECT_EQ(shot.Items().size(), c.resolved) << c.what;
    }
    FortuneShot shot(Board(1, {{0, 6}}));
    const game::FortuneHit off = shot.Hit(0);
    EXPECT_TRUE(off.resolved);
    EXPECT_TRUE(off.targets.empty()) << "the panel ends the shot without progress";
    EXPECT_FALSE(shot.Hit(0).resolved) << "a cell resolves once per shot";
}

TEST(FortuneRulesTest, TheLevelStepCountsFromTheRowsBefore) {
    const auto rows = Levels({50, 100, 150});
    struct Case {
        int level, progress;
        bool complete;
    };
    // Level 1 is full at 50 + 100 = 150. Level 3 is past the last row and never completes,
    // whatever the points.
    const Case cases[] = {{0, 49, false}, {0, 50, true}, {1, 149, false}, {1, 150, true}, {1, 400, true}, {3, 400, false}};
    for (const Case& c : cases) {
        game::FortuneData data;
        data.Level = c.level;
        data.ProgressCount = c.progress;
        EXPECT_EQ(FortuneRules::LevelComplete(rows, data), c.complete) << c.level << " " << c.progress;
    }
    EXPECT_EQ(FortuneRules::TotalCount(rows), 300);
    EXPECT_EQ(FortuneRules::CountBefore(rows, 2), 150);
}

TEST(FortuneRulesTest, LeftoverShotsAndShortagePricesFollowTheirRules) {
    struct Energy {
        int count, energy;
    };
    for (const Energy& c : {Energy{19, 0}, Energy{39, 1}, Energy{40, 2}, Energy{-5, 0}})
        EXPECT_EQ(FortuneRules::EndEnergy(c.count), c.energy) << c.count;
    EXPECT_EQ(FortuneRules::ShortagePrice(0), 10);
    EXPECT_EQ(FortuneRules::ShortagePrice(1), 20);
    EXPECT_EQ(FortuneRules::ShortagePrice(2), 40);
    // 10 doubled 60 times is beyond even a signed 64-bit integer, so the doubling has to stop
    // somewhere.
    EXPECT_GT(FortuneRules::ShortagePrice(60), 0) << "no overflow however many were bought";
}

TEST(FortuneRulesTest, TheLevelListBarStandsWhereThePointsAre) {
    const auto rows = Levels({50, 100, 150});
    struct Case {
        int progress, level;
        float height;
    };
    // The height runs in a straight line between row centres: 100 points are halfway from 50 to
    // 150, so the bar stands halfway from 105 to 325, at 215. The last stretch is 230 long instead
    // of 220.
    const Case cases[] = {{0, -1, 0}, {25, -1, 52.5f}, {50, 0, 105}, {100, 0, 215}, {150, 1, 325}, {300, 2, 555}};
    for (const Case& c : cases) {
        const game::FortuneListBar bar = FortuneRules::RewardListBar(rows, c.progress);
        EXPECT_EQ(bar.level, c.level) << c.progress;
        EXPECT_FLOAT_EQ(bar.height, c.height) << c.progress;
    }
    // Ten rows in an 886 view: the row after the reached one comes to the centre, clamped at the ends.
    EXPECT_FLOAT_EQ(FortuneRules::ListScroll(10, -1), -652);
    // The middle of ten rows lies between rows 4 and 5, so centring row 5 takes half a pitch of
    // 220, which is 110.
    EXPECT_FLOAT_EQ(FortuneRules::ListScroll(10, 4), 110);
    EXPECT_FLOAT_EQ(FortuneRules::ListScroll(10, 9), 652);
}

TEST(FortuneRulesTest, TheLineAngleTurnsAnUpwardLineTowardItsTarget) {
    struct Case {
        engine::Vec3 to;
        float angle;
    };
    // Angles grow counter-clockwise and lose their fraction toward zero: the target at 120, 240
    // lies 26.57 degrees to the right, which gives -26.
    const Case cases[] = {{{0, 120, 0}, 0}, {{0, -120, 0}, 180}, {{120, 0, 0}, -90}, {{-120, 0, 0}, 90},
                          {{120, 240, 0}, -26}, {{-240, -120, 0}, 116}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(FortuneRules::GetFortunAngle(c.to, {0, 0, 0}), c.angle) << c.to.x << "," << c.to.y;
}

}  // namespace
