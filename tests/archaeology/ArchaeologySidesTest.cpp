/*
 * Checks the arithmetic of the milestone track and the end-of-event payout list against literal
 * expected values. The track tests need no game tables: they build rows in memory and call static
 * functions with points, levels and row counts. The payout tests load the real tables from the
 * asset folder first, then flatten each resulting list to a string, so that kinds, ids, counts and
 * order are compared at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "core/data/ArchaeologyData.h"
#include "events/archaeology/ArchaeologyEnd.h"
#include "events/archaeology/ArchaeologyTrack.h"

namespace {

using game::ArchaeologyTrack;
using game::CommodityItem;
using game::CommodityType;

// Each count is the points its own row needs on top of the rows before it, so {10, 20, 30} is
// reached at 10, 30 and 60 points.
ArchaeologyTrack::Rows Milestones(const std::vector<int>& counts) {
    ArchaeologyTrack::Rows rows;
    for (const int count : counts) rows.push_back({count, 0, {}});
    return rows;
}

TEST(ArchaeologyTrackTest, LevelAndBarFollowTheRunningSumsOfTheMilestones) {
    struct Case {
        int points;
        int level;
        float bar;
        int target;
    };
    const ArchaeologyTrack::Rows rows = Milestones({10, 20, 30});
    // At 59 points the level is 1, since the sums 10 and 30 are met; the bar is 325 plus 220 x (59
    // - 30) / 30. Level -1 means no milestone reached yet.
    for (const Case& c : std::vector<Case>{{0, -1, 0, 0},
                                           {5, -1, 52.5f, 0},     // half of the way to the first row
                                           {10, 0, 105, 1},       // the first row's centre
                                           {15, 0, 160, 1},       // 220 x 5 / 20 + 105
                                           {30, 1, 325, 2},
                                           {59, 1, 325 + 220 * 29 / 30.0f, 2},
                                           {60, 2, 555, 2},      // full: the bar's background
                                           {200, 2, 555, 2}}) {
        EXPECT_EQ(ArchaeologyTrack::Level(rows, c.points), c.level) << c.points;
        EXPECT_FLOAT_EQ(ArchaeologyTrack::BarHeight(rows, c.points), c.bar) << c.points;
        // The target is the row after the level, held to the last one: level -1 gives 0, and level
        // 2 of three rows stays at 2.
        EXPECT_EQ(ArchaeologyTrack::TargetRow(3, c.level), c.target) << c.points;
    }
    EXPECT_EQ(ArchaeologyTrack::BarHeight({}, 0), 0) << "no milestones, no bar";
    EXPECT_EQ(ArchaeologyTrack::Level({}, 5), -1);
}

TEST(ArchaeologyTrackTest, RowsStandFromTheTopAndTheScrollCentresTheNextMilestoneWithinItsRange) {
    EXPECT_FLOAT_EQ(ArchaeologyTrack::ContentHeight(6), 1310);
    EXPECT_FLOAT_EQ(ArchaeologyTrack::RowY(6, 0), 550);
    EXPECT_FLOAT_EQ(ArchaeologyTrack::RowY(6, 5), -550);
    // The second argument is the level reached, so 1 targets row 2; that row stands at 550 - 2 x
    // 220 = 110, and the content moves by the opposite amount.
    EXPECT_FLOAT_EQ(ArchaeologyTrack::ContentY(6, 1), -110) << "row 2 centred";
    EXPECT_FLOAT_EQ(ArchaeologyTrack::ContentY(6, -1), -212) << "the first row: clamped to the top";
    EXPECT_FLOAT_EQ(ArchaeologyTrack::ContentY(6, 5), 212) << "the last row: clamped to the bottom";
    struct Case {
        int count;
        std::vector<float> x;
    };
    // Rewards spread evenly around x = 60, 150 apart for two and 110 apart for three.
    for (const Case& c : std::vector<Case>{{1, {60}}, {2, {-15, 135}}, {3, {-50, 60, 170}}})
        for (int k = 0; k < c.count; ++k) EXPECT_FLOAT_EQ(ArchaeologyTrack::RewardX(c.count, k), c.x[static_cast<size_t>(k)]);
}

class ArchaeologyEndTest : public testing::Test {
protected:
    static constexpr int kCoin = 100;    // chain 21
    static constexpr int kEnergy = 120;  // chain 23
    static constexpr int kDigGem = 2231;  // chain 82: the board's points, not a payout

    // A fatal failure here keeps the test body from running on tables that did not load.
    void SetUp() override { ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))); }
    static std::vector<game::PieceData> Pieces(const std::vector<int>& items) {
        std::vector<game::PieceData> list;
        for (const int id : items) {
            game::PieceData piece;
            piece.ItemId = id;
            list.push_back(piece);
        }
        return list;
    }
    // Every entry, the last included, ends with a space, so expected strings must too.
    static std::string Describe(const std::vector<CommodityItem>& list) {
        std::string out;
        for (const CommodityItem& e : list)
            out += std::to_string(static_cast<int>(e.Type)) + ":" + std::to_string(e.ItemId) + "x" + std::to_string(e.Count) + " ";
        return out;
    }
    game::GameDataMgr tables_;
};

TEST_F(ArchaeologyEndTest, ShovelsBecomeGoldAndCurrencyPiecesOfChestAndBoardCountTogether) {
    struct Case {
        const char* name;
        int shovels;
        std::vector<int> chest;
        std::vector<int> board;
        const char* list;
    };
    // In the first case the shovels lead, then one chest coin and two board coins merge into
    // 100x3, while 170 and the dig gem drop out. The second case shows that merged entries keep
    // the order of first appearance.
    for (const Case& c : std::vector<Case>{
             {"four shovels, a coin in the chest, two on the board", 4, {kCoin}, {kCoin, 170, kDigGem, kCoin}, "3:0x4 2:100x3 "},
             {"the chest first, then the board", 0, {kEnergy}, {kCoin, kEnergy}, "2:120x2 2:100x1 "},
             {"bricks and dig gems only", 0, {}, {170, kDigGem}, ""},
             {"shovels spent below zero pay nothing", -2, {}, {}, ""}}) {
        game::ArchaeologyData data;
        data.Count = c.shovels;
        data.Chest = Pieces(c.chest);
        data.List = Pieces(c.board);
        EXPECT_EQ(Describe(game::ArchaeologyEnd::List(data, &tables_)), c.list) << c.name;
    }
}

}  // namespace
