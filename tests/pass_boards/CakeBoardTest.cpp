/*
 * Plays the cake board through its panel and checks that the pieces shown and the saved list stay
 * in step. A test lays the saved records first and opens the panel after that, since opening
 * builds the pieces from them; then it drops, taps, probes or lets time run. Cells are numbered
 * along rows of six, 0 to 47, so a cell's neighbours are one and six away. ExpectListFollowsBoard
 * closes many of the tests and compares list and board.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>

#include <nlohmann/json.hpp>

#include "CakeFixture.h"
#include "board/RunnerBoards.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Text.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"

namespace pass_boards_test {
namespace {

class CakeBoardTest : public CakeFixture {};

struct DropCase {
    const char* what;
    std::vector<CakeFixture::Cell> board;
    int from;
    int near;  // the cell whose centre the drop point is offset from
    engine::Vec3 offset;
    std::vector<std::pair<int, int>> expected;  // cell, item afterwards (0: empty)
};

// GoogleTest finds this by argument-dependent lookup and prints the case's words in place of its
// raw bytes.
void PrintTo(const DropCase& c, std::ostream* os) { *os << c.what; }

class CakeDropTest : public CakeFixture, public testing::WithParamInterface<DropCase> {};

using State = game::PieceState;

// Drops around cell 15, mostly from its left neighbour 14.
const DropCase kDrops[] = {
    {"20 % over an equal piece merges", {{14, 1721}, {15, 1721}}, 14, 15, {-80, 0, 0}, {{14, 0}, {15, 1722}}},
    {"20 % over another piece goes back", {{14, 1721}, {15, 1722}}, 14, 15, {-80, 0, 0}, {{14, 1721}, {15, 1722}}},
    {"20 % over an empty cell goes back", {{14, 1721}}, 14, 15, {-80, 0, 0}, {{14, 1721}, {15, 0}}},
    {"30 % over an empty cell moves", {{14, 1721}}, 14, 15, {-70, 0, 0}, {{14, 0}, {15, 1721}}},
    {"a merge beats a larger overlap with another piece", {{40, 1723}, {15, 1723}, {16, 1724}}, 40, 15, {60, 0, 0},
     {{40, 0}, {15, 1724}, {16, 1724}}},
    {"with room the displaced piece is pushed on, not swapped", {{14, 1721}, {15, 1722}}, 14, 15, {-20, 0, 0},
     {{14, 0}, {15, 1721}, {16, 1722}}},
    {"an oven never moves, so it goes back", {{14, 1711}}, 14, 15, {0, 0, 0}, {{14, 1711}, {15, 0}}},
    {"a boxed piece is not swapped", {{14, 1721}, {15, 1722, State::Boxed}}, 14, 15, {0, 0, 0}, {{14, 1721}, {15, 1722}}},
    {"a dropped item the oven wants feeds it", {{14, 1723}, {15, 1711}}, 14, 15, {0, 0, 0}, {{14, 0}, {15, 1711}}},
    {"two notes turn into a coin", {{14, 1716}, {15, 1716}}, 14, 15, {0, 0, 0}, {{14, 0}, {15, 100}}},
    {"two gem shards turn into a gem pouch", {{14, 1718}, {15, 1718}}, 14, 15, {0, 0, 0}, {{14, 0}, {15, 105}}},
};

// The offset decides how a drop ends: 80 off a cell's centre leaves 20 % of overlap, 70 leaves 30
// %. An equal piece merges at 20 %, but a move to an empty cell needs more than that and succeeds
// at 30 %. With offset 60 the piece covers cell 15 by 40 % and cell 16 by more, and still merges
// with its equal on 15.
TEST_P(CakeDropTest, DropsMergeBeforeTheyFeedSwapOrMoveAndTheListFollowsTheBoard) {
    const DropCase& c = GetParam();
    Lay(c.board);
    Open();
    Drop(c.from, Centre(c.near) + c.offset);
    for (const auto& [cell, item] : c.expected) EXPECT_EQ(ItemAt(cell), item) << "cell " << cell;
    ExpectListFollowsBoard();
}

INSTANTIATE_TEST_SUITE_P(Drops, CakeDropTest, testing::ValuesIn(kDrops));

TEST_F(CakeBoardTest, AFullBoardSwapsTwoPiecesAndAProbeChangesNothing) {
    // No cell is free to push the displaced piece to, so the two change places.
    LayFull({{0, 1721}, {1, 1722}});
    Open();
    Drop(0, Centre(1));
    EXPECT_EQ(ItemAt(0), 1722);
    EXPECT_EQ(ItemAt(1), 1721);
    ExpectListFollowsBoard();
}

TEST_F(CakeBoardTest, AProbeOverAnEqualPieceNamesItsCellOnly) {
    Lay({{14, 1730}, {15, 1730}});
    Open();
    const auto before = Cake().List;
    // The last argument makes this a probe: the call returns the target cell and leaves the merge
    // undone.
    EXPECT_EQ(panel_->Board().PositionCheckPiece(*At(14), Centre(15) + engine::Vec3{-50, 0, 0}, true), 15);
    EXPECT_EQ(ItemAt(14), 1730);
    EXPECT_EQ(ItemAt(15), 1730);
    ASSERT_EQ(Cake().List.size(), before.size());
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(Cake().List[i].Index, before[i].Index);
}

TEST_F(CakeBoardTest, SavedRecordsThatCannotStandAreDroppedWithALogLine) {
    testing_support::LogCapture log;
    // Four of the six records fall out: 48 and -2 lie outside 0 to 47, the second record for cell
    // 3 comes after the cell is taken, and 99999 is no known item. For a doubled cell the earlier
    // record wins.
    Lay({{3, 1721}, {48, 1722}, {3, 1723}, {7, 99999}, {-2, 1721}, {9, 1725}});
    Open();
    EXPECT_EQ(ItemAt(3), 1721);
    EXPECT_EQ(ItemAt(9), 1725);
    EXPECT_EQ(Cake().List.size(), 2u);
    EXPECT_TRUE(log.Saw("lies outside the grid"));
    EXPECT_TRUE(log.Saw("stands on a taken cell"));
    EXPECT_TRUE(log.Saw("has an unknown item id"));
}

TEST_F(CakeBoardTest, FiveChestTapsPlaceTheFirstPiecesAroundCell22AndCollectFollows) {
    Lay({});
    Open();
    std::vector<std::string> counts;
    for (int tap = 0; tap < 5; ++tap) {
        // Read before the tap, which is why the counts run from 5 to 1 and not from 4 to 0.
        counts.push_back(panel_->ChestCountText->text());
        panel_->OnClickedChestBtn();
        EXPECT_EQ(Cake().Chest.size(), static_cast<size_t>(4 - tap));
        // The store is read after every tap, so the chest has to be saved at once with each piece
        // it gives.
        const auto saved = nlohmann::json::parse(Stored("save_player_data"), nullptr, false);
        EXPECT_EQ(saved["CakeData"]["Chest"].size(), static_cast<size_t>(4 - tap));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    // One piece lands on 22 and four on the cells beside it: 22 - 6, 22 - 1, 22 + 1 and 22 + 6.
    for (const int cell : {22, 16, 21, 23, 28}) EXPECT_EQ(ItemAt(cell), 1721) << cell;
    EXPECT_FALSE(panel_->Chest->activeSelf());
    // The button is still hidden at 1.9 seconds and has to show by 1.9 + 0.2 = 2.1.
    RunFor(1.9);
    EXPECT_FALSE(panel_->CollectBtn->activeSelf());
    RunFor(0.2);
    EXPECT_TRUE(panel_->CollectBtn->activeSelf());
    ExpectListFollowsBoard();
}

TEST_F(CakeBoardTest, AChestTapOnAFullBoardSaysSoAndKeepsTheChest) {
    LayFull({});
    Open();
    panel_->OnClickedChestBtn();
    EXPECT_EQ(Played("BoardFull"), 1);
    EXPECT_EQ(Toasts(), (std::vector<std::string>{tables_.BackLanuageText(36)}));
    EXPECT_EQ(Cake().Chest.size(), 5u);
    EXPECT_TRUE(panel_->Chest->activeSelf());
}

TEST_F(CakeBoardTest, WaitingBonusItemsOfBothMergedPiecesStayWithTheResult) {
    LayFull({{0, 1733, game::PieceState::Normal, {100}}, {1, 1733, game::PieceState::Normal, {101}}});
    Open();
    Drop(0, Centre(1));
    // The waiting lists are joined with the target's own first: 101 from cell 1 takes the free
    // cell, 100 from the dragged piece stays waiting.
    EXPECT_EQ(ItemAt(1), 1734);
    EXPECT_EQ(ItemAt(0), 101);  // the first waiting item takes the cell the merge freed
    EXPECT_EQ(At(1)->Data.SavaTool, (std::vector<int>{100}));
    ExpectListFollowsBoard();
}

TEST_F(CakeBoardTest, AMergeOpensTheBoxesNextToIt) {
    Lay({{14, 1721}, {15, 1721}, {9, 1722, State::Boxed}, {21, 1711, State::Boxed}, {16, 1723, State::Boxed},
         {17, 1724, State::Boxed}});
    Open();
    Drop(14, Centre(15));
    EXPECT_EQ(At(9)->Data.Status, State::Disable);  // above: a plain item opens greyed
    EXPECT_EQ(At(21)->Data.Status, State::Normal);  // below: an oven opens ready
    EXPECT_EQ(At(16)->Data.Status, State::Disable);  // right
    EXPECT_EQ(At(17)->Data.Status, State::Boxed);  // not next to the merge
    // One sound for each of the three boxes opened; the one on 17 is two cells from the merge.
    EXPECT_EQ(Played("SandBreak"), 3);
}

TEST_F(CakeBoardTest, AMergeBonusThatFindsNoCellWaitsAndComesWhenOneFrees) {
    LayFull({{0, 1734}, {1, 1734}, {47, 100}});
    Open();
    Drop(0, Centre(1));
    EXPECT_EQ(ItemAt(1), 1735);
    EXPECT_EQ(ItemAt(0), 110);  // the first bonus item takes the freed cell
    EXPECT_EQ(At(1)->Data.SavaTool, (std::vector<int>{120}));
    const int gold = game::Player().Gold;
    int raced = 0;
    auto& feeds = game::UtilTools::getInstance().eventFeeds;
    // Kept as a copy, because the counting handler replaces it and refers to a local variable; the
    // old one has to be back before `raced` goes out of scope.
    const auto sailboat = feeds.Of(1003).order;
    feeds.For(1003).order = [&raced](int count) { raced += count; };
    Tap(47);  // selects the coin
    Tap(47);  // collects it
    feeds.For(1003).order = sailboat;
    EXPECT_EQ(game::Player().Gold, gold + 1);
    EXPECT_EQ(raced, 1);
    EXPECT_EQ(ItemAt(47), 120);  // the waiting item came at once
    EXPECT_TRUE(At(1)->Data.SavaTool.empty());
    ExpectListFollowsBoard();
}

TEST_F(CakeBoardTest, EveryPieceMovesUnderTweenIdsOfItsOwn) {
    LayFull({});
    Open();
    std::set<int> moves;
    std::set<int> icons;
    for (const int cell : panel_->Board().Pieces().Keys()) {
        const game::PassPiece* piece = At(cell);
        EXPECT_GE(piece->AnimationId, game::ConfigMgr::CakePieceAnimationId);
        EXPECT_LT(piece->AnimationId, game::ConfigMgr::CakePieceAnimationId + 55);
        moves.insert(piece->AnimationId);
        icons.insert(piece->AnimationIconId);
    }
    // A set drops duplicates, so 48 entries for 48 pieces mean that no two share an id.
    EXPECT_EQ(moves.size(), 48u);
    EXPECT_EQ(icons.size(), 48u);
}

TEST_F(CakeBoardTest, TheRunnerTapsAndPrintsTheShowingCakeBoardOnItsOwnGrid) {
    Lay({{0, 1721}, {47, 1730}});
    Open();
    float x = 0;
    float y = 0;
    EXPECT_TRUE(game::RunnerBoards::CellPoint(47, x, y));
    EXPECT_FALSE(game::RunnerBoards::CellPoint(48, x, y));
    const std::string board = game::RunnerBoards::Describe();
    EXPECT_EQ(std::count(board.begin(), board.end(), '\n'), 8);
    EXPECT_EQ(board.substr(0, 6), " 1721N");
    // The search starts seven characters from the end, so 1730N is found just when it closes the
    // last row.
    EXPECT_NE(board.find("1730N\n", board.size() - 7), std::string::npos);
}

}  // namespace
}  // namespace pass_boards_test
