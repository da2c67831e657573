/*
 * Checks how reached pass rows, claim codes and leftover pieces become one merged reward list.
 * Small hand-built passes and boards go through the static functions of PassRewardList, and the
 * result is flattened into a string, so kinds, ids, counts and order are compared together. The
 * row tests run without game data; the fixture's tests load the tables first, because whether a
 * leftover piece is taken depends on its row in the merge table.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameDataMgr.h"
#include "core/TableTextSource.h"
#include "events/pass_boards/engine/PassBoardConfigs.h"
#include "events/pass_panels/PassRewardList.h"

namespace {

using game::CommodityItem;
using game::CommodityType;
using game::PassRewardList;
using game::PieceRule;

constexpr int kCoin = 100;      // chain 21
constexpr int kGem = 110;       // chain 22
constexpr int kTreasure = 157;  // chain 43
constexpr int kToolbox = 1000;  // chain 0, sold in the shop (Shop holds 1)

// Diamonds and gold carry item id 0, so amounts from different rows fall into one entry, while
// pieces merge by their own id.
CommodityItem Diamonds(int n) { return {CommodityType::Diamond, 0, n}; }
CommodityItem Gold(int n) { return {CommodityType::Gold, 0, n}; }
CommodityItem Piece(int id, int n) { return {CommodityType::Piece, id, n}; }

game::TreasuremapItemConfigs Row(int count, std::vector<CommodityItem> free, std::vector<CommodityItem> vip,
                                 std::vector<CommodityItem> super) {
    game::TreasuremapItemConfigs row;
    row.Count = count;
    row.Vip0 = std::move(free);
    row.Vip1 = std::move(vip);
    row.Vip2 = std::move(super);
    return row;
}

// Four rows of a pass: 10 points each, a super reward per row that names the row.
std::vector<game::TreasuremapItemConfigs> Pass() {
    // The running sums are 10, 20, 30 and 40. Coin and gem alternate in the super track, so a
    // merge must also join rows that are not neighbours.
    return {Row(10, {Gold(50)}, {Diamonds(5)}, {Piece(kCoin, 1)}), Row(10, {Gold(50)}, {Diamonds(3)}, {Piece(kGem, 1)}),
            Row(10, {Gold(50)}, {Diamonds(1)}, {Piece(kCoin, 2)}), Row(10, {Gold(50)}, {Diamonds(9)}, {Piece(kGem, 4)})};
}

// Sets nothing but the item id; the other fields keep their defaults.
std::vector<game::PieceData> Board(const std::vector<int>& items) {
    std::vector<game::PieceData> list;
    for (const int id : items) {
        game::PieceData piece;
        piece.ItemId = id;
        list.push_back(piece);
    }
    return list;
}

// Writes each entry as type:idxcount plus a space, in list order, so a changed order fails as
// well. Diamond prints as 1, Piece as 2 and Gold as 3.
std::string Describe(const std::vector<CommodityItem>& list) {
    std::string out;
    for (const CommodityItem& e : list)
        out += std::to_string(static_cast<int>(e.Type)) + ":" + std::to_string(e.ItemId) + "x" + std::to_string(e.Count) + " ";
    return out;
}

class PassRewardListTest : public testing::Test {
protected:
    // A failed load is fatal here, so the test body does not run on empty tables.
    void SetUp() override { ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR))); }
    game::GameDataMgr tables_;
};

TEST(PassRewardListRows, ARowShortOfItsSumDoesNotEndTheWalk) {
    std::vector<game::TreasuremapItemConfigs> rows = Pass();
    // The running sums become 10, 5, 15 and 25. With 9 points row 0 is missed but row 1 is
    // reached, so the walk may not stop at the first sum above the points.
    rows[1].Count = -5;  // a row that takes points back still lets the next one count
    EXPECT_EQ(PassRewardList::ReachedRows(rows, 9), (std::vector<int>{1}));
    EXPECT_EQ(PassRewardList::ReachedRows(rows, 15), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(PassRewardList::ReachedRows(Pass(), 25), (std::vector<int>{0, 1}));
}

TEST(PassRewardListRows, AnOfferMergesTheRewardsOfEveryReachedRow) {
    const auto vip = PassRewardList::Track(Pass(), 20, 1);
    EXPECT_EQ(Describe(vip), "1:0x8 ") << "5 and 3 diamonds show as 8";
    EXPECT_EQ(Describe(PassRewardList::Track(Pass(), 30, 2)), "2:100x3 2:110x1 ");
    // The third argument is the track's code base: rows 0 to 2 give 100, 101 and 102, and the
    // claimed 101 drops out.
    EXPECT_EQ(PassRewardList::TrackCodes(Pass(), 30, 100, {101}), (std::vector<int>{100, 102}));
}

TEST_F(PassRewardListTest, TheFinalListIsPassRewardsThenChestThenBoardOneEntryPerItem) {
    const std::vector<int> get;
    const std::vector<int> chest = {kCoin, 1721};
    const auto board = Board({kGem, kCoin, kCoin, kCoin});
    const PassRewardList::Claims claims{false, false, &get, 1000};
    // Claims and Leftovers hold pointers, so the vectors they point at must outlive the call to
    // Final.
    const PassRewardList::Leftovers leftovers{&chest, &board, PieceRule::Currency, PieceRule::Currency};
    // 10 points reach row 0 alone, which gives the 50 gold. The coin stands before the gem
    // although the board starts with a gem, because the chest is read first; the chest's 1721 is
    // not taken under the Currency rule.
    const auto list = PassRewardList::Final(Pass(), 10, claims, leftovers, &tables_);
    EXPECT_EQ(Describe(list), "3:0x50 2:100x4 2:110x1 ") << "the chest's coin and three board coins make one entry of 4";
}

// Which rewards and pieces the last step lists, by the record's claims and the event's rules.
TEST_F(PassRewardListTest, TheFinalListFollowsClaimsAndPieceRules) {
    struct Case {
        const char* what;
        int points;
        bool vip, super;
        std::vector<int> get;
        // Added to a row's index to form its super claim code: 1000 + 3 = 1003, or 10000 + 3 =
        // 10003.
        int superOffset;
        std::vector<int> chest, board;
        PieceRule chestRule, boardRule;
        const char* expected;
    };
    // With both tracks owned and codes 100 and 1000 claimed, VIP rows 1 to 3 give 3 + 1 + 9 = 13
    // diamonds, and super rows 1 to 3 give gems 1 + 4 = 5 and 2 coins. The gem leads there because
    // row 1 is the first unclaimed super row.
    const Case cases[] = {
        {"nothing reached, pieces only", 9, false, false, {}, 1000, {kCoin}, {kToolbox}, PieceRule::Currency, PieceRule::Currency,
         "2:100x1 "},
        {"claimed free rows are left out", 40, false, false, {0, 1}, 1000, {}, {}, PieceRule::Currency, PieceRule::Currency,
         "3:0x100 "},
        {"owned tracks add what is unclaimed", 40, true, true, {100, 1000}, 1000, {}, {}, PieceRule::Currency, PieceRule::Currency,
         "3:0x200 1:0x13 2:110x5 2:100x2 "},
        {"Cake's super code 1003 leaves out row 3's super reward", 40, false, true, {0, 1, 2, 3, 1003}, 1000, {}, {},
         PieceRule::Currency, PieceRule::Currency, "2:100x3 2:110x1 "},
        {"Maze's super code is 10003", 40, false, true, {0, 1, 2, 3, 10003}, 10000, {}, {}, PieceRule::Currency,
         PieceRule::Currency, "2:100x3 2:110x1 "},
        {"Farm takes a shop piece from the board, not from the chest", 40, false, false, {0, 1, 2, 3}, 1000, {kToolbox},
         {kToolbox}, PieceRule::Currency, PieceRule::CurrencyOrShop, "2:1000x1 "},
        {"Treasuremap leaves the treasure chain", 40, false, false, {0, 1, 2, 3}, 10000, {kTreasure, kGem}, {kTreasure, kToolbox},
         PieceRule::NotTreasure, PieceRule::NotTreasure, "2:110x1 2:1000x1 "},
    };
    for (const Case& c : cases) {
        const PassRewardList::Claims claims{c.vip, c.super, &c.get, c.superOffset};
        const auto board = Board(c.board);
        const PassRewardList::Leftovers leftovers{&c.chest, &board, c.chestRule, c.boardRule};
        EXPECT_EQ(Describe(PassRewardList::Final(Pass(), c.points, claims, leftovers, &tables_)), c.expected) << c.what;
    }
}

TEST_F(PassRewardListTest, APieceWithoutAMergeRowStaysWhereItIs) {
    // NotTreasure takes pieces outside the treasure chain, yet an id that the merge table does not
    // know is still refused.
    EXPECT_FALSE(PassRewardList::Picks(PieceRule::NotTreasure, 999999, &tables_));
    // Without tables even a coin, which the Currency rule takes otherwise, is left alone.
    EXPECT_FALSE(PassRewardList::Picks(PieceRule::Currency, kCoin, nullptr));
}

}  // namespace
