/*
 * Checks the order in which the dragon's segments get their colours. A board's arrows and queued
 * pieces are first sorted into groups by difficulty, and one of six plans then strings the groups
 * together. Some tests compare exact orders on small hand-made groups, and the last compares just
 * the counts, since a plan may change the order but not what the board can shoot.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/Random.h"
#include "events/loong/battle/LoongColorPlans.h"

namespace {

using game::LoongColorPlans;
using game::PlanBoard;
using Groups = LoongColorPlans::Groups;

// Counts entries per colour and drops their order, so two plans can be compared by content alone.
std::map<int, int> Census(const std::vector<int>& plan) {
    std::map<int, int> out;
    for (int c : plan) ++out[c];
    return out;
}

TEST(ColorPlansTest, LevelOneAndUnknownDifficultiesUsePlanOne) {
    // A free arrow of size 2 in colour 3, listed after an arrow of size 1 in colour 5 that it blocks.
    const PlanBoard board{{{1, {5, 1}}, {0, {3, 2}}}, {}};
    // The free arrow goes first although it is listed second. Size 2 gives six entries and size 1
    // gives four, hence six 3s and then four 5s.
    const std::vector<int> worked{3, 3, 3, 3, 3, 3, 5, 5, 5, 5};
    struct Case {
        int level;
        int difficulty;
    };
    // On level 2 the difficulties 0, 1 and 7 lead to plan 1. On level 1 the difficulty is ignored,
    // so 2 and 6 give the same order.
    for (const Case c : {Case{2, 0}, Case{2, 1}, Case{2, 7}, Case{1, 2}, Case{1, 6}})
        EXPECT_EQ(LoongColorPlans::PieceColorPlan(c.level, c.difficulty, board), worked)
            << "level " << c.level << " difficulty " << c.difficulty;
}

TEST(ColorPlansTest, QueuedPiecesJoinTheHardestGroupBehindItsArrows) {
    const PlanBoard board{{{2, {7, 1}}, {0, {8, 1}}}, {{9, 1}}};
    const Groups groups = LoongColorPlans::BuildGroups(board);
    ASSERT_EQ(groups.size(), 2u);
    // The blocked arrow's group comes first. The queued piece of colour 9 is added after that
    // arrow's four 7s and gets no group of its own.
    EXPECT_EQ(groups[0], (std::pair<int, std::vector<int>>{2, {7, 7, 7, 7, 9, 9, 9, 9}}));
}

// Entries written as letters: a0..a8 are 100..108, b0..b2 200..202, c0 c1 300 301.
TEST(ColorPlansTest, WorkedOrders) {
    const Groups three{{0, {100, 101, 102, 103, 104, 105, 106, 107, 108}}, {1, {200, 201, 202}}, {2, {300, 301}}};
    // The last group opens, then threes from the first group alternate with twos from the second.
    // The second has one entry left for its second turn, 202, and the first group's rest follows.
    EXPECT_EQ(LoongColorPlans::PieceDifficulty2(three),
              (std::vector<int>{300, 301, 100, 101, 102, 200, 201, 103, 104, 105, 202, 106, 107, 108}));

    const Groups two{{1, {4, 5}}, {0, {1, 2, 3}}};
    EXPECT_EQ(LoongColorPlans::PieceDifficulty4(two), LoongColorPlans::PieceDifficulty1(two));
    EXPECT_EQ(LoongColorPlans::PieceDifficulty1(two), (std::vector<int>{1, 2, 3, 4, 5}));

    // Letters stand in for colours, as a char converts to int. The result opens with the last
    // group's final two entries reversed and closes with the first group's first two reversed.
    const Groups letters{{0, {'a', 'b', 'c', 'd', 'e'}}, {1, {'f', 'g', 'h', 'i', 'j'}}};
    EXPECT_EQ(LoongColorPlans::PieceDifficulty6(letters), (std::vector<int>{'j', 'i', 'c', 'd', 'f', 'e', 'g', 'h', 'b', 'a'}));

    // Plan 3 takes two from the next group before every third entry; the last group gives nothing.
    const Groups next{{0, {1, 2, 3, 4}}, {1, {5, 6, 7}}};
    // 5 and 6 go before 1. Before 4, the next third entry, just 7 is left to take.
    EXPECT_EQ(LoongColorPlans::PieceDifficulty3(next), (std::vector<int>{5, 6, 1, 2, 3, 7, 4}));
}

TEST(ColorPlansTest, EveryPlanHoldsTheSameColoursAsOften) {
    // A fixed seed keeps the draws the same from run to run.
    engine::Random::InitState(7);
    const PlanBoard board{{{0, {1, 1}}, {2, {2, 2}}, {1, {3, 3}}, {0, {4, 1}}, {3, {1, 2}}, {4, {6, 3}}}, {{5, 3}, {2, 1}}};
    const auto expected = Census(LoongColorPlans::PieceColorPlan(2, 1, board));
    // Sizes 1, 2 and 3 give 4, 6 and 10 entries. Colour 1 has a size 1 and a size 2, so 4 + 6 =
    // 10, while colour 4 has a single size 1 and so 4.
    EXPECT_EQ(expected, (std::map<int, int>{{1, 10}, {2, 10}, {3, 10}, {4, 4}, {5, 10}, {6, 10}}));
    for (int plan = 2; plan <= 6; ++plan)
        for (int draw = 0; draw < 5; ++draw)
            EXPECT_EQ(Census(LoongColorPlans::PieceColorPlan(2, plan, board)), expected) << "plan " << plan;
}

}  // namespace
