#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/data/PushingData.h"
#include "engine/Random.h"
#include "events/pushing/PushingRules.h"
#include "pushing/PushingSolver.h"

namespace {

using game::PushCard;
using game::PushingGame;
using game::PushingRules;

constexpr int kPlayer = PushingRules::kPlayer;
constexpr int kRobot = PushingRules::kRobot;

// A face-up game of 3 columns x 2 rows from both grids' types, holding `held`.
PushingGame Game(std::vector<int> player, std::vector<int> robot, int held) {
    PushingGame game;
    game.CountX = 3;
    game.CountY = 2;
    for (const int t : player) game.List[0].push_back({t, kPlayer, true});
    for (const int t : robot) game.List[1].push_back({t, kRobot, true});
    game.Complete[0].assign(3, false);
    game.Complete[1].assign(3, false);
    game.Piece = {held, kRobot, true};
    return game;
}

// The deal by level: the grid size, the cross swaps (exactly the other side's cards in each
// grid), and each side's own types, CountY copies each over both grids, all face-down.
TEST(PushingRulesTest, TheDealFollowsTheLevelTable) {
    struct Case {
        int level, x, y, swaps;
    };
    const Case cases[] = {{0, 2, 2, 0}, {1, 3, 3, 1}, {4, 2, 3, 3}, {6, 5, 4, 5}, {12, 5, 5, 11}, {13, 5, 3, 6}, {19, 5, 5, 11}, {20, 2, 2, 1}};
    for (const Case& c : cases) {
        for (const uint32_t seed : {3u, 11u}) {
            engine::Random::InitState(seed);
            const PushingGame game = PushingRules::Deal(c.level);
            EXPECT_EQ(game.CountX, c.x) << c.level;
            EXPECT_EQ(game.CountY, c.y) << c.level;
            ASSERT_EQ(game.List[0].size(), static_cast<size_t>(c.x * c.y));
            ASSERT_EQ(game.List[1].size(), static_cast<size_t>(c.x * c.y));
            EXPECT_EQ(game.Piece.Type, -1);
            std::map<int, int> copies;
            for (int side = 0; side < 2; ++side) {
                int foreign = 0;
                for (const PushCard& card : game.List[static_cast<size_t>(side)]) {
                    EXPECT_FALSE(card.FaceUp);
                    EXPECT_EQ(card.Sort, side + 1);
                    ++copies[card.Type];
                    foreign += (card.Type >= 8) != (side == 1) ? 1 : 0;
                }
                EXPECT_EQ(foreign, c.swaps) << "level " << c.level << " side " << side;
            }
            EXPECT_EQ(copies.size(), static_cast<size_t>(2 * c.x)) << c.level;
            for (const auto& [type, n] : copies) EXPECT_EQ(n, c.y) << "level " << c.level << " type " << type;
        }
    }
}

TEST(PushingRulesTest, ThePlayerBeginsBelowLevelSixAndAboutOneGameInThreeAfter) {
    engine::Random::InitState(5);
    int firsts = 0;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(PushingRules::PlayerBegins(5));
        firsts += PushingRules::PlayerBegins(6) ? 1 : 0;
    }
    EXPECT_NEAR(firsts / 2000.0, 0.35, 0.04);
}

// A face-up entry matching the held card takes it and no other column does; a held card
// never goes onto a face-up entry of another type; the blank goes anywhere open.
TEST(PushingRulesTest, ThePlayersPushesFollowTheHeldCard) {
    struct Case {
        std::vector<int> player;  // row 0 is the entry row
        int held;
        std::vector<bool> legal;
    };
    const Case cases[] = {
        {{1, 2, 3, 1, 2, 3}, 2, {false, true, false}},
        {{1, 2, 3, 1, 2, 3}, -1, {true, true, true}},
        {{1, 2, 3, 1, 2, 3}, 4, {false, false, false}},
        {{-1, 2, 5, 1, 2, 3}, 4, {true, false, false}},
    };
    for (const Case& c : cases) {
        const PushingGame game = Game(c.player, {8, 9, 10, 8, 9, 10}, c.held);
        for (int k = 0; k < 3; ++k) EXPECT_EQ(PushingRules::IsLegal(game, k), c.legal[static_cast<size_t>(k)]) << c.held << " into " << k;
    }
    PushingGame hidden = Game({1, 2, 3, 1, 2, 3}, {8, 9, 10, 8, 9, 10}, 2);
    hidden.List[0][0].FaceUp = false;
    EXPECT_FALSE(PushingRules::IsLegal(hidden, 0)) << "refused though its entry is face-down: column 1 shows the held type";
    hidden.Complete[0][1] = true;
    EXPECT_FALSE(PushingRules::IsLegal(hidden, 1)) << "a complete column takes no push";
}

// A push shifts the column away from its entry; the far card comes out face-up and is held,
// the held card takes the entry and the grid's side.
TEST(PushingRulesTest, APushShiftsTheColumnAndHoldsTheFarCardFaceUp) {
    PushingGame game = Game({1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}, 7);
    game.List[0][4].FaceUp = false;
    PushingRules::Push(game, kPlayer, 1);
    EXPECT_EQ(game.List[0][1].Type, 7);
    EXPECT_EQ(game.List[0][1].Sort, kPlayer);
    EXPECT_EQ(game.List[0][4].Type, 2);
    EXPECT_EQ(game.Piece.Type, 5);
    EXPECT_TRUE(game.Piece.FaceUp);
    PushingRules::Push(game, kRobot, 2);  // the robot's entry is its last row
    EXPECT_EQ(game.List[1][5].Type, 5);
    EXPECT_EQ(game.List[1][5].Sort, kRobot);
    EXPECT_EQ(game.List[1][2].Type, 13);
    EXPECT_EQ(game.Piece.Type, 10);
}

// A column is complete when all of it shows one of its own side's types.
TEST(PushingRulesTest, AColumnIsCompleteOnlyWithItsSidesOwnTypeShown) {
    struct Case {
        std::vector<int> player;
        bool faceUp;
        bool complete;
    };
    const Case cases[] = {{{1, 2, 3, 1, 5, 6}, true, true},
                          {{9, 2, 3, 9, 5, 6}, true, false},
                          {{1, 2, 3, 1, 5, 6}, false, false},
                          {{1, 2, 3, 2, 5, 6}, true, false},
                          {{-1, 2, 3, -1, 5, 6}, true, false}};
    for (const Case& c : cases) {
        PushingGame game = Game(c.player, {8, 9, 10, 8, 9, 10}, -1);
        game.List[0][3].FaceUp = c.faceUp;
        EXPECT_EQ(PushingRules::ColumnComplete(game, kPlayer, 0), c.complete) << c.player[0] << "/" << c.player[3];
    }
    const PushingGame robot = Game({1, 2, 3, 4, 5, 6}, {8, 9, 10, 8, 9, 10}, -1);
    EXPECT_TRUE(PushingRules::SideComplete(robot, kRobot));
    EXPECT_FALSE(PushingRules::SideComplete(robot, kPlayer));
}

// The held card's side moves next; the blank leaves the move with the side that pushed.
TEST(PushingRulesTest, TheHeldCardGivesTheTurnAndTheBlankKeepsIt) {
    struct Case {
        int held, pushed, next;
    };
    for (const Case c : {Case{3, kRobot, kPlayer}, Case{12, kPlayer, kRobot}, Case{-1, kPlayer, kPlayer}, Case{-1, kRobot, kRobot}}) {
        const PushingGame game = Game({1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}, c.held);
        EXPECT_EQ(PushingRules::NextTurn(game, c.pushed), c.next) << c.held;
    }
}

// The robot takes the matching face-up entry, else the first face-down one, else the first
// open column, else column 0.
TEST(PushingRulesTest, TheRobotTakesTheMatchFirstThenAHiddenEntryThenAnOpenColumn) {
    PushingGame game = Game({1, 2, 3, 4, 5, 6}, {8, 9, 10, 11, 12, 13}, 12);
    EXPECT_EQ(PushingRules::RobotChoice(game), 1) << "its entry row is the last: 11, 12, 13";
    game.Piece.Type = 8;
    game.List[1][5].FaceUp = false;
    EXPECT_EQ(PushingRules::RobotChoice(game), 2);
    game.List[1][5].FaceUp = true;
    game.Complete[1][0] = true;
    EXPECT_EQ(PushingRules::RobotChoice(game), 1);
    game.Complete[1] = {true, true, true};
    EXPECT_EQ(PushingRules::RobotChoice(game), 0);
}

// The gates of the levels and the energy of a win: 1, and 100 for the twentieth.
TEST(PushingRulesTest, GatesAndWinRewardsFollowTheLevel) {
    const std::pair<int, int> gates[] = {{0, 1}, {4, 1}, {5, 4}, {8, 4}, {9, 8}, {13, 8}, {14, 10}, {20, 10}, {21, -1}};
    for (const auto& [level, gate] : gates) EXPECT_EQ(PushingRules::Gate(level), gate) << level;
    game::PushingData data;
    EXPECT_EQ(PushingRules::Win(data).Count, 1);
    EXPECT_EQ(data.Level, 1);
    data.Level = 19;
    const game::CommodityItem last = PushingRules::Win(data);
    EXPECT_EQ(last.Type, game::CommodityType::Energy);
    EXPECT_EQ(last.Count, 100);
    EXPECT_EQ(data.Level, 20);
}

// The first game holds only each side's own cards: the player can always win it, and the
// robot's cards never leaving its grid, the robot never gets a move.
TEST(PushingRulesTest, TheFirstGameIsWonWithoutTheRobotEverMoving) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        PushingGame game = PushingRules::Deal(0);
        for (int moves = 0; moves < 40; ++moves) {
            const auto column = testing_support::WinningPush(game);
            ASSERT_TRUE(column.has_value()) << "seed " << seed;
            PushingRules::Push(game, kPlayer, *column);
            if (PushingRules::ColumnComplete(game, kPlayer, *column)) game.Complete[0][static_cast<size_t>(*column)] = true;
            if (PushingRules::SideComplete(game, kPlayer)) break;
            ASSERT_EQ(PushingRules::NextTurn(game, kPlayer), kPlayer) << "seed " << seed;
        }
        EXPECT_TRUE(PushingRules::SideComplete(game, kPlayer)) << "seed " << seed;
    }
}

}  // namespace
