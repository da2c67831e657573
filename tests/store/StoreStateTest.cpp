/*
 * Tests how the store's saved state is drawn and renewed: the daily reset, the piece offers, the
 * daily deals and the limited pack's rotation. Small hand-made tables replace the shipped ones, so
 * the test knows which rows may be sold. Draws are random, so those tests seed the engine's
 * generator and check properties over many runs instead of exact results. The limited pack tests
 * pass the time in as a plain number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "core/MergeItemInfoExcelItem.h"
#include "core/data/PieceFunctionType.h"
#include "core/data/PlayerData.h"
#include "engine/Random.h"
#include "store/StoreConfigs.h"
#include "store/StoreState.h"
#include "support/LogCapture.h"

namespace {

using game::PieceFunctionType;
using game::StoreState;

// The default shop list {1} marks a row as on sale; a test row opts out by passing another list.
game::MergeItemInfoExcelItem Row(int id, PieceFunctionType cate, int chain, int gems, std::vector<int> shop = {1}) {
    game::MergeItemInfoExcelItem row;
    row.Id = id;
    row.ItemCate = static_cast<int>(cate);
    row.MergeType = chain;
    row.ShopGems = gems;
    row.Shop = std::move(shop);
    return row;
}

// Seven ordinary items on sale in chains 12 and 13, two tools, and rows the shop never sells.
std::vector<game::MergeItemInfoExcelItem> Items() {
    using F = PieceFunctionType;
    // The boundaries are in the prices: 1013 at 50 gems is sold, 1014 at 51 is not. Of the other
    // unsold rows, 1015 and the tool 1101 cost 0, 1016 has shop list {0}, and 114 is a box.
    return {Row(1011, F::Normal, 12, 1),  Row(1012, F::Normal, 12, 2),   Row(1013, F::Normal, 12, 50),
            Row(1121, F::Normal, 13, 1),  Row(1122, F::Normal, 13, 2),   Row(1123, F::Normal, 13, 3),
            Row(1124, F::Normal, 13, 6),  Row(1003, F::Tool, 0, 30),     Row(1201, F::AutoTool, 6, 5),
            Row(1014, F::Normal, 12, 51), Row(1015, F::Normal, 12, 0),   Row(1016, F::Normal, 12, 3, {0}),
            Row(1101, F::Tool, 2, 0),     Row(114, F::Box, 26, 10)};
}

game::StoreConfigs Packs(int n) {
    game::StoreConfigs store;
    // Counts differ from row to row (row 0 has 1, row 3 has 4), so a deal that copied the wrong
    // row would show.
    for (int i = 0; i < n; ++i) store.List.push_back({.Name = 900 + i, .Count = i + 1, .PriceId = 3, .List = {}});
    return store;
}

// Must list the same ids as the sellable tool rows in Items().
bool IsTool(int id) { return id == 1003 || id == 1201; }

TEST(StoreStateTest, ANewDayEmptiesTheDayAndDrawsSixPiecesAndOneToThreeDeals) {
    engine::Random::InitState(7);
    const auto items = Items();
    const auto store = Packs(4);
    for (int run = 0; run < 40; ++run) {
        game::PlayerData player;
        // Leftovers of the day before, set to values a fresh player wouldn't show, so that the
        // checks below prove a reset took place.
        player.StoreData->GiftList = {0, 2};
        player.StoreData->RefreshCount = 3;
        player.StoreData->RefreshVideo = true;
        player.StoreData->GiftVideo = true;
        player.StoreData->DailyList = {{1, 0}, {2, 1}, {3, 2}};
        player.NotEnoughEnergyPanelData->DiamondCount = 4;
        player.NotEnoughEnergyPanelData->VideoCount = 5;
        player.NotEnoughEnergyPanelData->VideoTime = 77;
        StoreState::UpdateStoreData(player, items, store, {});

        const auto& data = *player.StoreData;
        EXPECT_TRUE(data.GiftList.empty());
        EXPECT_EQ(data.RefreshCount, 0);
        EXPECT_FALSE(data.RefreshVideo);
        EXPECT_FALSE(data.GiftVideo);
        EXPECT_EQ(player.NotEnoughEnergyPanelData->DiamondCount, 0);
        EXPECT_EQ(player.NotEnoughEnergyPanelData->VideoCount, 0);
        // The time of the last video survives the reset although the count doesn't, so the wait
        // between videos carries over into the new day.
        EXPECT_EQ(player.NotEnoughEnergyPanelData->VideoTime, 77);

        ASSERT_EQ(data.PieceList.size(), 6u);
        std::set<int> ids;
        for (size_t i = 0; i < 6; ++i) {
            const auto& e = data.PieceList[i];
            ids.insert(e.ItemId);
            // The first five offers must be ordinary items; the sixth may be either kind. A tool
            // is offered singly, an ordinary item in fives.
            if (i < 5) {
                EXPECT_FALSE(IsTool(e.ItemId));
            }
            EXPECT_EQ(e.Count, IsTool(e.ItemId) ? 1 : 5) << e.ItemId;
            EXPECT_TRUE(e.ItemId != 1014 && e.ItemId != 1015 && e.ItemId != 1016 && e.ItemId != 1101 && e.ItemId != 114);
        }
        // Six distinct ids mean no item is offered twice in one day.
        EXPECT_EQ(ids.size(), 6u);

        ASSERT_GE(data.DailyList.size(), 1u);
        ASSERT_LE(data.DailyList.size(), 3u);
        std::set<int> rows;
        for (const auto& deal : data.DailyList) {
            rows.insert(deal.ItemId);
            // A deal's ItemId is a row index into the store list, not an item id: a deal with
            // ItemId 2 must carry row 2's count of 3.
            EXPECT_EQ(deal.Count, store.List[static_cast<size_t>(deal.ItemId)].Count);
        }
        EXPECT_EQ(rows.size(), data.DailyList.size());
    }
}

TEST(StoreStateTest, TheSixthSlotIsAToolAboutSevenTimesInTen) {
    engine::Random::InitState(11);
    const auto items = Items();
    int tools = 0;
    constexpr int kRuns = 2000;
    // The sixth slot is the last in the list. Over 2000 runs the share has a standard deviation of
    // about 0.01, so the 0.04 tolerance leaves room for chance yet would catch a changed
    // probability.
    for (int run = 0; run < kRuns; ++run) tools += IsTool(StoreState::DrawPieces(items, {}).back().ItemId) ? 1 : 0;
    EXPECT_NEAR(static_cast<double>(tools) / kRuns, 0.7, 0.04);
}

TEST(StoreStateTest, ExcludedChainsAreNeverDrawnAndTooFewCandidatesFillWhatTheyCan) {
    engine::Random::InitState(3);
    testing_support::LogCapture log;
    const auto items = Items();
    for (int run = 0; run < 30; ++run) {
        const auto list = StoreState::DrawPieces(items, {12});
        // Dividing by 10 gives 101 for ids 1010 to 1019, which covers the whole of chain 12 here;
        // the tools 1003 and 1201 give 100 and 120 and may appear.
        for (const auto& e : list) EXPECT_TRUE(e.ItemId / 10 != 101) << e.ItemId;
        // Four ordinary items of chain 13 remain: four offers, then the sixth if a tool is drawn.
        EXPECT_GE(list.size(), 4u);
        EXPECT_LE(list.size(), 5u);
    }
    // Coming up short isn't an error for the caller, but it has to leave a message in the log.
    EXPECT_TRUE(log.Contains("piece offers could be drawn"));
}

TEST(StoreStateTest, LimitedPackRotatesThroughTheTable) {
    struct Case {
        int type;
        int packs;
        int next;
    };
    // From -1 the first pack starts, 0 moves on to 1, and 2 of 3 wraps round to 0. With a single
    // pack in the table, that pack follows itself.
    for (const Case c : {Case{-1, 3, 0}, Case{0, 3, 1}, Case{2, 3, 0}, Case{0, 1, 0}}) {
        game::PlayerData player;
        player.LimitedPickData->Type = c.type;
        // Both flags are set beforehand, so the checks show that a new pack starts as not bought
        // and not yet shown.
        player.LimitedPickData->IsBuy = true;
        player.LimitedPickData->IsAutoPop = true;
        StoreState::RefreshLimitPickData(player, 1000, c.packs);
        EXPECT_EQ(player.LimitedPickData->Type, c.next) << c.type;
        EXPECT_EQ(player.LimitedPickData->Time, 1000 + 14400);
        EXPECT_FALSE(player.LimitedPickData->IsBuy);
        EXPECT_FALSE(player.LimitedPickData->IsAutoPop);
    }
}

TEST(StoreStateTest, TheStartUpCheckPopsEachPackOnce) {
    game::PlayerData player;
    player.Level = 2;
    // A stale end time, which the check must clear for a player whose level is too low.
    player.LimitedPickData->Time = 5000;
    EXPECT_FALSE(StoreState::CheckLimitedPick(player, 100, 3));
    EXPECT_EQ(player.LimitedPickData->Time, 0);  // no offer at level 2 or below

    player.Level = 3;
    EXPECT_TRUE(StoreState::CheckLimitedPick(player, 100, 3));
    EXPECT_EQ(player.LimitedPickData->Type, 0);
    EXPECT_EQ(player.LimitedPickData->Time, 100 + 14400);

    // A pop-up queued but never shown is queued again; once shown, a restart in the window is quiet.
    EXPECT_TRUE(StoreState::CheckLimitedPick(player, 200, 3));
    // Stands in for the pop-up having been shown. At time 300 the window, which ends at 14500, is
    // still open, so pack and end time stay as they were.
    player.LimitedPickData->IsAutoPop = true;
    EXPECT_FALSE(StoreState::CheckLimitedPick(player, 300, 3));
    EXPECT_EQ(player.LimitedPickData->Type, 0);
    EXPECT_EQ(player.LimitedPickData->Time, 100 + 14400);

    // After the window the next pack starts and pops up.
    EXPECT_TRUE(StoreState::CheckLimitedPick(player, 100 + 14401, 3));
    // Time 14501 is one second past the end of the window, so pack 0 gives way to pack 1 although
    // it was never bought.
    EXPECT_EQ(player.LimitedPickData->Type, 1);
}

}  // namespace
