/*
 * Checks the rules of the dig board on plain records, with no panel or canvas involved. Small
 * builders make rows of bricks and goods, the rules turn them into pieces of a saved record, and
 * the tests read the record back by cell. One 6-column grid underlies the numbers: row and column
 * count from 1, cells from 0, and the depth says which config row is the lowest on the board. The
 * later tests cover the daily offer switch, the point track and the shipped rows. Piece building
 * reads the game tables, so the fixture loads them first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/data/ArchaeologyData.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyRules.h"

namespace {

using game::ArchaeologyConfigs;
using game::ArchaeologyData;
using game::ArchaeologyItemChildConfigs;
using game::ArchaeologyRules;
using game::BaileyActivityItemConfigs;
using game::PieceData;
using game::PieceState;

class ArchaeologyRulesTest : public testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so a missing or unreadable table
    // shows up here and not as a wrong piece later.
    void SetUp() override { ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))); }

    // Tier t holds item 100 + t, t + 1 times: Brick(3, 3) gives one 100, then two 101, then three
    // 102. Different items and counts per tier let a test tell which tier came out.
    static ArchaeologyItemChildConfigs Brick(int column, int tiers, bool lock = false) {
        ArchaeologyItemChildConfigs cell;
        cell.Count = column;
        cell.IsLock = lock;
        cell.Brick.Type = 1;
        for (int t = 0; t < tiers; ++t) cell.Brick.Reward.push_back({{{game::CommodityType::Piece, 100 + t, t + 1}}});
        return cell;
    }
    // The status is the one written in the config cell. A lock is kept apart from it, and the cell
    // cases below show that a locked Normal cell becomes Boxed.
    static ArchaeologyItemChildConfigs Goods(int column, int item, bool lock = false,
                                             PieceState status = PieceState::Normal) {
        ArchaeologyItemChildConfigs cell;
        cell.Count = column;
        cell.IsLock = lock;
        cell.IsGoods = true;
        cell.Goods = {item, status};
        return cell;
    }
    // Rows 1 to `rows`, each six bricks of one tier.
    static ArchaeologyConfigs FullRows(int rows) {
        ArchaeologyConfigs c;
        for (int r = 1; r <= rows; ++r) {
            c.Items.push_back({r, {}});
            for (int col = 1; col <= 6; ++col) c.Items.back().List.push_back(Brick(col, 1));
        }
        return c;
    }
    // Looks a piece up by its Index, as the list's order does not follow the cells once pieces
    // move. The pointer goes stale when the list is changed, and it is null for an empty cell.
    static const PieceData* At(const std::vector<PieceData>& list, int cell) {
        const auto found = std::find_if(list.begin(), list.end(), [cell](const PieceData& p) { return p.Index == cell; });
        return found == list.end() ? nullptr : &*found;
    }

    game::GameDataMgr tables_;
};

// Ten rows are offered and a fresh record takes eight of them, 8 * 6 = 48 cells. Row 3, column 4
// lands on cell (3 - 1) * 6 + (4 - 1) = 15.
TEST_F(ArchaeologyRulesTest, TheFirstBoardLaysEightRowsOntoTheirCells) {
    ArchaeologyData record;
    const ArchaeologyConfigs configs = FullRows(10);
    ArchaeologyRules::UpdateArchaeologyData(record, configs, tables_);
    ASSERT_EQ(record.List.size(), 48u);
    struct Case {
        int row, column, cell;
    };
    for (const Case c : {Case{1, 1, 0}, Case{8, 6, 47}, Case{3, 4, 15}}) {
        const PieceData* p = At(record.List, c.cell);
        ASSERT_NE(p, nullptr) << c.cell;
        // A brick's SavaTool is config row, config column, number of tiers and digs so far. The
        // row and column stay those of the config even when the piece moves to another cell.
        EXPECT_EQ(p->SavaTool, (std::vector<int>{c.row, c.column, 1, 0})) << c.cell;
    }
    // At depth 10 the board shows rows 3 to 10, so row 10 is its eighth row: 7 * 6 + 5 = 47, the
    // cell that row 8 has at depth 8.
    EXPECT_EQ(ArchaeologyRules::CellOf(10, 6, 10), 47);
    // A second call finds every cell taken and adds nothing.
    ArchaeologyRules::UpdateArchaeologyData(record, configs, tables_);
    EXPECT_EQ(record.List.size(), 48u);
}

// BuildPiece takes the config row (5) and the target cell (9) separately: the cell goes into
// Index, and the row only into the SavaTool of bricks and locked goods. Unlocked goods keep
// SavaTool empty.
TEST_F(ArchaeologyRulesTest, CellsBecomeBricksGoodsAndProducers) {
    struct Case {
        const char* what;
        ArchaeologyItemChildConfigs cell;
        int item;
        PieceState status;
        std::vector<int> sava;
        int count;
    };
    const Case cases[] = {
        // The brick marker is a box row, so it takes that row's charges like any box; they are
        // never spent, as a brick puts out its tiers instead.
        {"three-tier brick", Brick(2, 3), 170, PieceState::Normal, {5, 2, 3, 0}, 4},
        {"locked brick", Brick(2, 3, true), 170, PieceState::Boxed, {5, 2, 3, 0}, 4},
        {"locked goods", Goods(4, 100, true), 100, PieceState::Boxed, {5, 4}, 0},
        {"disabled goods", Goods(4, 100, false, PieceState::Disable), 100, PieceState::Disable, {}, 0},
        {"toolbox starts with its charges", Goods(1, 214), 214, PieceState::Normal, {}, 4},
        {"remains box keeps its values", Goods(1, 2236), 2236, PieceState::Normal, {}, 0},
    };
    for (const Case& c : cases) {
        const PieceData p = ArchaeologyRules::BuildPiece(5, c.cell, 9, tables_);
        EXPECT_EQ(p.Index, 9) << c.what;
        EXPECT_EQ(p.ItemId, c.item) << c.what;
        EXPECT_EQ(p.Status, c.status) << c.what;
        EXPECT_EQ(p.SavaTool, c.sava) << c.what;
        EXPECT_EQ(p.Count, c.count) << c.what;
    }
}

TEST_F(ArchaeologyRulesTest, TheOfferSwitchAlternatesEveryDay) {
    struct Case {
        int time, pickType, welfare, now;
        int wantTime, wantPick, wantWelfare;
    };
    // The switch acts only when Time is strictly before now. It then moves Time a day on from now,
    // not from the old Time (1000 + 86400 = 87400), takes the other offer and sets the welfare
    // ladder back to its first step.
    const Case cases[] = {
        {0, 0, 1, 1000, 87400, 1, 0},      // a new record: the welfare panel first
        {500, 1, 1, 1000, 87400, 2, 0},    // past: switch
        {5000, 1, 1, 1000, 5000, 1, 1},    // in the future: nothing changes
        {1000, 2, 0, 1000, 1000, 2, 0},    // at the moment itself: not yet
    };
    for (const Case& c : cases) {
        ArchaeologyData r;
        r.Time = c.time;
        r.PickType = c.pickType;
        r.WelfareCount = c.welfare;
        ArchaeologyRules::UpdateArchaeologyPick(r, c.now);
        EXPECT_EQ(r.Time, c.wantTime) << c.time;
        EXPECT_EQ(r.PickType, c.wantPick) << c.time;
        EXPECT_EQ(r.WelfareCount, c.wantWelfare) << c.time;
    }
}

// The tier is chosen by the dig count in SavaTool[3], and the goods are found through the row and
// column in SavaTool, not through the cell.
TEST_F(ArchaeologyRulesTest, ABrickGivesItsTiersInDiggingOrder) {
    ArchaeologyConfigs configs;
    configs.Items.push_back({1, {Brick(3, 3)}});
    PieceData brick = ArchaeologyRules::BuildPiece(1, configs.Items[0].List[0], 2, tables_);
    const std::vector<std::vector<int>> tiers = {{100}, {101, 101}, {102, 102, 102}};
    for (const auto& want : tiers) {
        EXPECT_FALSE(ArchaeologyRules::UsedUp(brick));
        EXPECT_EQ(ArchaeologyRules::TierGoods(brick, configs), want);
        // Stands for one dig. After the third, the count equals the three tiers, which is what
        // makes the brick used up.
        ++brick.SavaTool[3];
    }
    EXPECT_TRUE(ArchaeologyRules::UsedUp(brick));
    EXPECT_TRUE(ArchaeologyRules::TierGoods(brick, configs).empty());
    // A brick whose row is gone gives nothing instead of reading past the table.
    brick.SavaTool = {9, 9, 3, 0};
    EXPECT_TRUE(ArchaeologyRules::TierGoods(brick, configs).empty());
}

TEST_F(ArchaeologyRulesTest, OnlyNormalAndDisabledPiecesLetTheBoardGoDeeper) {
    struct Case {
        const char* what;
        PieceData piece;
        int depth;
        bool deeper;
    };
    // Only cell, item and status are set, since these and the depth decide the cases below.
    const auto piece = [](int cell, int item, PieceState s) {
        PieceData p;
        p.Index = cell;
        p.ItemId = item;
        p.Status = s;
        return p;
    };
    // Each case holds a single piece, so that piece alone decides the answer. Cells 0 to 35 are
    // the six rows that count: a brick on cell 20 blocks and one on cell 36 does not. Depth grows
    // by two, so a step from 24 reaches 26, the last shipped row, and 26 itself is refused even on
    // a board that would allow it.
    const Case cases[] = {
        {"normal goods", piece(3, 100, PieceState::Normal), 8, true},
        {"disabled goods", piece(3, 100, PieceState::Disable), 8, true},
        {"boxed goods", piece(3, 100, PieceState::Boxed), 8, false},
        {"bubble", piece(35, 100, PieceState::Bubble), 8, false},
        {"a brick", piece(20, 170, PieceState::Normal), 8, false},
        {"a brick below the six rows", piece(36, 170, PieceState::Normal), 8, true},
        {"at 24 the last step", piece(3, 100, PieceState::Normal), 24, true},
        {"at 26 never again", piece(3, 100, PieceState::Normal), 26, false},
    };
    for (const Case& c : cases) EXPECT_EQ(ArchaeologyRules::CanGoDeeper({c.piece}, c.depth), c.deeper) << c.what;
}

// A step shifts pieces up by two rows, 12 cells. Goods on cells 4 and 9 fall off the top into the
// chest, the one on cell 30 goes to 18, and the bricks of rows 7 and 8 go from cells 36 to 47 to
// cells 24 to 35.
TEST_F(ArchaeologyRulesTest, ADepthStepLiftsTheTopRowsIntoTheChestAndBringsTwoRowsIn) {
    ArchaeologyData record;
    const ArchaeologyConfigs configs = FullRows(10);
    ArchaeologyRules::UpdateArchaeologyData(record, configs, tables_);
    // Clear the blocking rows but two goods in the top rows and one in row 6.
    record.List.erase(std::remove_if(record.List.begin(), record.List.end(),
                                     [](const PieceData& p) { return p.Index < 36; }),
                      record.List.end());
    PieceData a, b, c;
    a.Index = 4;
    a.ItemId = 100;
    b.Index = 9;
    b.ItemId = 101;
    c.Index = 30;
    c.ItemId = 120;
    record.List.insert(record.List.end(), {a, b, c});
    // The twelve bricks left on cells 36 to 47 do not block, as they lie below the six rows that
    // count.
    ASSERT_TRUE(ArchaeologyRules::CanGoDeeper(record.List, record.DepthCount));
    ArchaeologyRules::StepDeeper(record, configs, tables_);
    EXPECT_EQ(record.DepthCount, 10);
    ASSERT_EQ(record.Chest.size(), 2u);
    EXPECT_EQ(record.Chest.back().ItemId, 101) << "the last lifted comes out first";
    EXPECT_EQ(At(record.List, 18)->ItemId, 120);
    EXPECT_EQ(At(record.List, 24)->SavaTool[0], 7) << "row 7 moved up to board row 4";
    // Rows 9 and 10 fill the two rows that the shift left free, starting at cell 36.
    EXPECT_EQ(At(record.List, 36)->SavaTool, (std::vector<int>{9, 1, 1, 0}));
    EXPECT_EQ(At(record.List, 47)->SavaTool, (std::vector<int>{10, 6, 1, 0}));
    // 12 bricks moved up, 12 new ones and the one good from cell 30 make 25; the two lifted goods
    // are in the chest and no longer in the list.
    EXPECT_EQ(record.List.size(), 25u);
}

TEST_F(ArchaeologyRulesTest, TheTrackShowsTheCurrentMilestoneAndPaysEachPassedOnce) {
    // Each milestone's number is the points it needs after the one before, not a running total, so
    // these three are reached at 10, 30 and 60 points.
    const std::vector<BaileyActivityItemConfigs> track = {{10, 0, {}}, {20, 0, {}}, {30, 0, {}}};
    struct Case {
        int points, level, base;
        bool finished;
        float bar;
    };
    // The full bar is 446 wide and shows the share of the current milestone: at 15 points (15 -
    // 10) / 20 * 446 = 111.5, at 59 points (59 - 30) / 30 * 446 = 431.1333. Reaching a milestone
    // exactly moves on to the next with an empty bar, but after the last one the level stays at 2
    // and the bar stays full.
    const Case cases[] = {
        {0, 0, 0, false, 0},     {15, 1, 10, false, 111.5f}, {10, 1, 10, false, 0},
        {59, 2, 30, false, 431.1333f}, {60, 2, 30, true, 446}, {99, 2, 30, true, 446},
    };
    for (const Case& c : cases) {
        const ArchaeologyRules::Milestone m = ArchaeologyRules::Current(track, c.points);
        EXPECT_EQ(m.level, c.level) << c.points;
        EXPECT_EQ(m.base, c.base) << c.points;
        EXPECT_EQ(m.finished, c.finished) << c.points;
        EXPECT_FLOAT_EQ(ArchaeologyRules::BarWidth(m, c.points), c.bar) << c.points;
    }
    EXPECT_EQ(ArchaeologyRules::Passed(track, 0, 35), (std::vector<int>{0, 1})) << "a 35-point gem passes two";
    // The arguments are the old and new totals. A milestone at the old total counts as paid
    // already, so going from 10 to 29 pays nothing: 10 is left out and 30 is not reached.
    EXPECT_EQ(ArchaeologyRules::Passed(track, 10, 29), (std::vector<int>{}));
    EXPECT_EQ(ArchaeologyRules::Passed(track, 29, 200), (std::vector<int>{1, 2}));
}

// Guards the shipped data against what the rules rely on: 26 rows to match the depth limit,
// numbered from 1 without gaps, columns 1 to 6, bricks of one to three tiers, and items that exist
// in the merge table.
TEST_F(ArchaeologyRulesTest, TheShippedRowsHoldTogether) {
    const ArchaeologyConfigs& configs = ArchaeologyConfigs::Shipped();
    ASSERT_EQ(configs.Items.size(), 26u);
    ASSERT_EQ(configs.List.size(), 6u);
    for (size_t k = 0; k < configs.Items.size(); ++k) {
        const auto& row = configs.Items[k];
        EXPECT_EQ(row.Index, static_cast<int>(k) + 1);
        for (const ArchaeologyItemChildConfigs& cell : row.List) {
            EXPECT_TRUE(cell.Count >= 1 && cell.Count <= 6) << row.Index;
            if (cell.IsGoods) {
                EXPECT_NE(tables_.MergeItemInfoExcelData.GetExcelItem(cell.Goods.ItemId), nullptr) << row.Index;
                // A goods cell has no brick to check; its empty reward list would fail the tests
                // below.
                continue;
            }
            EXPECT_TRUE(cell.Brick.Type >= 1 && cell.Brick.Type <= 3) << row.Index;
            EXPECT_TRUE(!cell.Brick.Reward.empty() && cell.Brick.Reward.size() <= 3) << row.Index;
            for (const auto& tier : cell.Brick.Reward)
                for (const auto& item : tier.Items)
                    EXPECT_NE(tables_.MergeItemInfoExcelData.GetExcelItem(item.ItemId), nullptr) << row.Index;
        }
    }
}

}  // namespace
