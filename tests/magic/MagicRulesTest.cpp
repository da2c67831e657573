/*
 * Exercises the static MagicRules functions and the pack tiers on hand-built data, with no canvas
 * or player. Table supplies the item rows and a Pick callback replaces the random source, so the
 * boards drawn are repeatable. Done builds a 25-cell board with chosen cells complete, while
 * Expect and Same state and compare the payments. Cells run row by row on a 5 by 5 grid, so cell
 * 12 is the centre. The cases follow a board from its draw through hand-ins and finished lines to
 * the next round.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/MagicData.h"
#include "core/data/PieceData.h"
#include "events/magic/MagicRules.h"
#include "events/magic/MagicSidePanels.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::MagicData;
using game::MagicRules;

// Ten levels of every chain the boards draw from: item id = chain × 100 + level.
MagicRules::Rows Table(const std::vector<int>& chains = {10, 11, 12, 13, 14, 15, 16, 17, 18}) {
    MagicRules::Rows rows;
    for (const int chain : chains)
        for (int level = 1; level <= 10; ++level) {
            // Only the id, chain and level are set. Chain 10 yields 1001 to 1010, so centre ids
            // such as 1018 (level 18) have no row here.
            game::MergeItemInfoExcelItem row;
            row.Id = chain * 100 + level;
            row.MergeType = chain;
            row.Level = level;
            rows.push_back(row);
        }
    return rows;
}

// Undoes the id scheme of Table: 1206 gives chain 12 and level 6. It holds while levels stay below
// 100.
int ChainOf(int id) { return id / 100; }
int LevelOf(int id) { return id % 100; }

// Cycles through the draws so every chain's whole range and the shuffle are exercised.
MagicRules::Pick Counter() {
    // The count lives inside the lambda, so every call to Counter starts again from 0. The range n
    // must be above zero, because it is the divisor.
    return [k = 0](int n) mutable { return k++ % n; };
}

TEST(MagicRulesTest, TheFirstBoardAtLevelFiveIsCentredOn1018WithItsChainsInRange) {
    for (const bool counter : {false, true}) {
        // The constant 0 takes the first choice of each draw, while the counter spreads over the
        // ranges; the rules below must hold for both.
        const MagicRules::Pick pick = counter ? Counter() : MagicRules::Pick([](int) { return 0; });
        const std::vector<int> board = MagicRules::DrawBoard(Table(), 5, 0, pick);
        ASSERT_EQ(board.size(), 25u);
        EXPECT_EQ(board[12], 1018);
        std::map<int, int> byChain;
        for (size_t c = 0; c < board.size(); ++c) {
            // The centre is skipped because 1018 reads as chain 10, level 18, outside the 5 to 8
            // allowed for the drawn items of that chain.
            if (c == 12) continue;
            const int id = board[c];
            ++byChain[ChainOf(id)];
            const std::map<int, std::pair<int, int>> ranges = {{10, {5, 8}}, {11, {2, 7}}, {12, {6, 9}}};
            const auto range = ranges.find(ChainOf(id));
            ASSERT_NE(range, ranges.end()) << id;
            EXPECT_TRUE(LevelOf(id) >= range->second.first && LevelOf(id) <= range->second.second) << id;
        }
        // The shares 9, 7 and 8 add up to the 24 cells around the centre, whichever pick is used.
        EXPECT_EQ(byChain, (std::map<int, int>{{10, 9}, {11, 7}, {12, 8}})) << "Clothing is the only third chain at level 5";
    }
    // Drawn in order with no shuffle: cell 12 of the drawn list (the fourth Tool item) moves to 24.
    const std::vector<int> first = MagicRules::DrawBoard(Table(), 5, 0, [](int) { return 0; });
    // Draws 0 to 8 are chain 10 and 9 to 15 are chain 11, so draw 12 is a chain 11 item at its
    // lowest level, 2. The centre takes its place and it goes to the end.
    EXPECT_EQ(first[24], 1102);
    EXPECT_EQ(first[0], 1005);
    EXPECT_EQ(first[23], 1206);
}

TEST(MagicRulesTest, LaterBoardsDrawTheirCentreUniformlyFromTheLevelsCandidates) {
    EXPECT_EQ(MagicRules::CentreCandidates(19), (std::vector<int>{1018, 1117}));
    EXPECT_EQ(MagicRules::CentreCandidates(25), (std::vector<int>{1018, 1117, 1218}));
    const std::map<int, std::vector<int>> pairs = {{1018, {10, 11}}, {1117, {12, 13}}, {1218, {14, 15}}};
    for (int k = 0; k < 3; ++k) {
        int asked = 0;
        bool firstCall = true;
        const MagicRules::Pick pick = [&](int n) {
            // Only the first call is recorded and answered with k; later calls get 0. The test
            // therefore relies on the centre being drawn before any other item.
            if (!std::exchange(firstCall, false)) return 0;
            asked = n;
            return k;
        };
        const std::vector<int> board = MagicRules::DrawBoard(Table(), 25, 1, pick);
        EXPECT_EQ(asked, 3) << "one uniform draw over the three centres";
        ASSERT_EQ(board.size(), 25u);
        const int centre = board[12];
        EXPECT_EQ(centre, (std::vector<int>{1018, 1117, 1218})[static_cast<size_t>(k)]);
        EXPECT_EQ(ChainOf(board[0]), pairs.at(centre)[0]) << "the first chain fills the first draws";
    }
    // With centre 1218 all five third chains are offered, in their order.
    std::vector<int> thirds;
    for (const auto& chain : MagicRules::ThirdCandidates(25, 1218)) thirds.push_back(chain.type);
    EXPECT_EQ(thirds, (std::vector<int>{18, 16, 17, 12, 10}));
}

TEST(MagicRulesTest, AChainWithoutRowsInItsRangeDrawsFromTheBoardsOtherChains) {
    // Chain 10 has no rows, yet its nine draws must still be filled, so the board keeps 25 cells.
    const std::vector<int> board = MagicRules::DrawBoard(Table({11, 12}), 5, 0, Counter());
    ASSERT_EQ(board.size(), 25u);
    for (size_t c = 0; c < board.size(); ++c) {
        if (c == 12) continue;
        EXPECT_TRUE(ChainOf(board[c]) == 11 || ChainOf(board[c]) == 12) << board[c];
    }
    EXPECT_TRUE(MagicRules::DrawBoard({}, 5, 0, Counter()).empty()) << "no rows at all: no board";
}

MagicData Done(std::vector<int> cells) {
    MagicData data;
    data.Items = std::vector<int>(25, 1005);
    data.Complete = std::move(cells);
    return data;
}

std::vector<CommodityItem> Expect(int coins, int energy, int diagonals, bool last) {
    // The order matters, since Same compares position by position: gold, energy, piece 120 per
    // diagonal, then piece 125 for the last cell. Zero amounts are left out rather than listed as
    // 0.
    std::vector<CommodityItem> list = {{CommodityType::Gold, 0, coins}};
    if (energy) list.push_back({CommodityType::Energy, 0, energy});
    if (diagonals) list.push_back({CommodityType::Piece, 120, diagonals});
    if (last) list.push_back({CommodityType::Piece, 125, 1});
    return list;
}

bool Same(const std::vector<CommodityItem>& a, const std::vector<CommodityItem>& b) {
    // Passing both end iterators makes lists of different lengths unequal instead of reading past
    // the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const CommodityItem& x, const CommodityItem& y) {
        return x.Type == y.Type && x.ItemId == y.ItemId && x.Count == y.Count;
    });
}

TEST(MagicRulesTest, AHandInPaysForEveryLineItCompletes) {
    std::vector<int> allBut12;
    std::vector<int> allBut7;
    for (int c = 0; c < 25; ++c) {
        if (c != 12) allBut12.push_back(c);
        if (c != 7) allBut7.push_back(c);
    }
    struct Case {
        const char* name;
        std::vector<int> done;
        int cell;
        std::vector<CommodityItem> pays;
        MagicRules::Lines lines;
    };
    // The done list excludes the cell being handed in. A row or column pays 10 energy, a diagonal
    // one piece 120. Lines holds row index, column index, main and other diagonal, with -1 for a
    // line not closed by this cell: cell 7 gives row 1, column 2 and -1 twice, although both
    // diagonals were already full.
    const std::vector<Case> cases = {
        {"centre closing its row, column and both diagonals", {10, 11, 13, 14, 2, 7, 17, 22, 0, 6, 18, 24, 4, 8, 16, 20}, 12,
         Expect(40, 20, 2, false), {2, 2, 1, 1}},
        {"cell 0 closing its row and the main diagonal", {1, 2, 3, 4, 6, 12, 18, 24}, 0, Expect(40, 10, 1, false), {0, -1, 1, -1}},
        {"a cell closing nothing", {1, 2}, 0, Expect(40, 0, 0, false), {-1, -1, -1, -1}},
        {"the 25th cell off the diagonals", allBut7, 7, Expect(40, 20, 0, true), {1, 2, -1, -1}},
        {"the 25th cell in the centre", allBut12, 12, Expect(40, 20, 2, true), {2, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        const MagicRules::Reward reward = MagicRules::CellReward(Done(c.done), c.cell, 40);
        EXPECT_TRUE(Same(reward.list, c.pays)) << c.name;
        EXPECT_EQ(reward.lines, c.lines) << c.name;
    }
}

TEST(MagicRulesTest, ACellIsReadyOnlyForANormalPieceAndMarksItsLinesOnceDone) {
    std::vector<game::PieceData> saved(2);
    saved[0].ItemId = 1005;
    saved[0].Status = game::PieceState::Bubble;
    saved[1].ItemId = 1006;
    saved[1].Status = game::PieceState::Boxed;
    MagicData data = Done({1, 2, 3, 4, 5});
    data.Items[0] = 1005;
    data.Items[6] = 1006;
    // The counts are a snapshot: changing a status in saved later does not alter them, so the
    // check after the bubble turns normal counts again.
    const std::map<int, int> counts = MagicRules::NormalCounts(saved);
    EXPECT_EQ(MagicRules::Status(data, 0, counts), 0) << "a bubbled piece readies nothing";
    EXPECT_EQ(MagicRules::Status(data, 6, counts), 0) << "nor does a boxed one";
    saved[0].Status = game::PieceState::Normal;
    EXPECT_EQ(MagicRules::Status(data, 0, MagicRules::NormalCounts(saved)), 1);
    EXPECT_EQ(MagicRules::Status(data, 1, counts), 2) << "done, its row open";
    data.Complete.push_back(0);
    EXPECT_EQ(MagicRules::Status(data, 1, counts), 3) << "done on a complete row";
    // Cell 5 shares column 0 with cell 0, but neither that column nor row 1 is full, so it stays
    // at 2.
    EXPECT_EQ(MagicRules::Status(data, 5, counts), 2);

    EXPECT_FALSE(MagicRules::TakeNormal(saved, 1006)) << "a boxed piece is never taken";
    EXPECT_TRUE(MagicRules::TakeNormal(saved, 1005));
    // Taking a piece erases it from the saved list, which is why a second request for 1005 fails.
    EXPECT_EQ(saved.size(), 1u);
    EXPECT_FALSE(MagicRules::TakeNormal(saved, 1005));
}

TEST(MagicRulesTest, AFullBoardStartsTheNextRoundOnOpening) {
    MagicData data = Done({});
    for (int c = 0; c < 24; ++c) data.Complete.push_back(c);
    data.IsEvent = false;
    EXPECT_FALSE(MagicRules::CheckFinish(data)) << "24 cells are no finished board";
    data.Complete.push_back(24);
    ASSERT_TRUE(MagicRules::CheckFinish(data));
    EXPECT_EQ(data.Level, 1);
    EXPECT_TRUE(data.Items.empty());
    EXPECT_TRUE(data.Complete.empty());
    EXPECT_TRUE(data.IsEvent);
    // Without the flag a board is drawn only when Items is empty, as CheckFinish just left it.
    EXPECT_TRUE(MagicRules::RefreshData(data, false, Table(), 25, Counter()));
    EXPECT_EQ(data.Items.size(), 25u);
    EXPECT_FALSE(MagicRules::RefreshData(data, false, Table(), 25, Counter())) << "a drawn board stays";
    // The flag forces a new round even though no cell is complete, raising Level from 1 to 2.
    ASSERT_TRUE(MagicRules::RefreshData(data, true, Table(), 25, Counter()));
    EXPECT_EQ(data.Level, 2);
}

TEST(MagicRulesTest, EachPackTierHoldsTheCentreItemWithItsDiamondsAndEnergy) {
    std::vector<int> items(25, 1005);
    // The centre differs from the 1005 filler, so a tier that read another cell would fail.
    items[12] = 1117;
    const struct {
        int tier, diamonds, energy;
    } tiers[] = {{0, 100, 50}, {1, 150, 100}, {2, 200, 200}};
    for (const auto& t : tiers) {
        const auto goods = game::MagicPackPanel::Tier(items, t.tier);
        EXPECT_TRUE(Same({goods.begin(), goods.end()},
                         {{CommodityType::Piece, 1117, 1}, {CommodityType::Diamond, 0, t.diamonds}, {CommodityType::Energy, 0, t.energy}}))
            << "tier " << t.tier;
    }
}

}  // namespace
