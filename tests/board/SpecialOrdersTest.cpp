/*
 * Checks the order rules without a board or panels: each test writes a stage, a completed list or
 * item counts into a bare player record, calls SpecialOrders and reads the record back. An order
 * is offered at Start, moves to Accept and then Ing, and reaches Reward once its targets are held.
 * The small chain is installed for each test through a shared override, which is removed
 * afterwards. The last test also loads the shipped tables, because clearing chains from a save
 * needs them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "board/SpecialOrders.h"
#include "core/GameDataMgr.h"
#include "core/RecordOf.h"
#include "core/TableTextSource.h"
#include "core/data/PlayerData.h"
#include "support/LogCapture.h"

namespace {

using game::PieceState;
using game::PieceType;
using game::SpecialOrders;
using game::SpecialTaskStatus;

// The chain rules on a player record of their own, over a small chain:
// 701 (after 0) wants 1012 and 1021, 702 (after 701) wants 1013, 703 (after 999); all start on 1011.
class SpecialOrdersTest : public ::testing::Test {
protected:
    // Rows 701 and 702 clear different piece types, so a test can tell which of them did the
    // clearing.
    void SetUp() override {
        for (const auto& [id, after, targets, destroy] :
             std::vector<std::tuple<int, int, std::vector<int>, std::vector<PieceType>>>{
                 {701, 0, {1012, 1021}, {PieceType::Clothing}}, {702, 701, {1013}, {PieceType::Food}}, {703, 999, {1014}, {}}}) {
            game::SpecityTaskItemsConfigs row;
            row.TaskId = id;
            row.CompleteSpecityId = after;
            row.TriggerId = 1011;
            row.TargetId = targets;
            row.DestroyList = destroy;
            chain_.List.push_back(row);
        }
        SpecialOrders::Override(&chain_);
        game::RecordOf(player_.TaskData).Complete = {0};
    }
    // Runs before chain_ is destroyed, so the override never outlives the chain it points to.
    void TearDown() override { SpecialOrders::Override(nullptr); }

    // Returns a reference into player_, so assigning to it sets up the order a test starts from.
    game::SpecialTaskData& Special() { return game::RecordOf(player_.SpecialTaskData); }
    std::vector<int>& Complete() { return game::RecordOf(player_.TaskData).Complete; }
    static game::PieceData Entry(int itemId, int index, PieceState status = PieceState::Normal) {
        game::PieceData data;
        data.ItemId = itemId;
        data.Index = index;
        data.Status = status;
        return data;
    }

    game::SpecialTaskConfigs chain_;
    game::PlayerData player_;
};

// Each case sets the completed list and the order afresh, so none depends on the one before. With
// {0, 701} completed, 701 is passed over as already started and 702 is offered because its
// prerequisite 701 is in the list; with 702 added too, only 703 is left and its 999 is missing.
TEST_F(SpecialOrdersTest, TheFirstQualifyingRowInChainOrderIsOffered) {
    struct Case {
        const char* what;
        std::vector<int> complete;
        SpecialOrders::Counts counts;
        int running;
        int offered;
    };
    const Case cases[] = {
        {"a new game holding the trigger", {0}, {{1011, 1}}, 0, 701},
        {"no trigger held", {0}, {{1012, 3}}, 0, 0},
        {"a trigger counted 0", {0}, {{1011, 0}}, 0, 0},
        {"the first row started: the next", {0, 701}, {{1011, 1}}, 0, 702},
        {"a prerequisite never done", {0, 701, 702}, {{1011, 1}}, 0, 0},
        {"one already running", {0}, {{1011, 1}}, 702, 702},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Complete() = c.complete;
        // The stage begins at Ing even with id 0, so finding Start afterwards shows that the offer
        // itself set it.
        Special() = {SpecialTaskStatus::Ing, c.running};
        SpecialOrders::TriggerSpecial(player_, c.counts);
        EXPECT_EQ(Special().Id, c.offered);
        // The stage is checked only for a new offer; a running order keeps its own, and without an
        // offer the id 0 says enough.
        if (c.running == 0 && c.offered != 0) {
            EXPECT_EQ(Special().Status, SpecialTaskStatus::Start);
        }
        EXPECT_EQ(Complete(), c.complete) << "offering starts nothing";
    }
}

// Each call acts only from the stage just before its own: Accept from Start, LetsGo from Accept.
// Called too early or again, they change nothing, which keeps 701 from entering the completed list
// twice.
TEST_F(SpecialOrdersTest, StagesOnlyMoveForwardAndLetsGoRecordsTheOrderOnce) {
    Special() = {SpecialTaskStatus::Start, 701};
    SpecialOrders::LetsGo(player_);
    EXPECT_EQ(Special().Status, SpecialTaskStatus::Start) << "let's go needs the start first";
    SpecialOrders::Accept(player_);
    EXPECT_EQ(Special().Status, SpecialTaskStatus::Accept);
    EXPECT_EQ(Complete(), std::vector<int>({0})) << "start leaves the completed list alone";
    SpecialOrders::LetsGo(player_);
    EXPECT_EQ(Special().Status, SpecialTaskStatus::Ing);
    EXPECT_EQ(Complete(), std::vector<int>({0, 701}));
    SpecialOrders::Accept(player_);
    SpecialOrders::LetsGo(player_);
    EXPECT_EQ(Special().Status, SpecialTaskStatus::Ing);
    EXPECT_EQ(Complete(), std::vector<int>({0, 701}));
    EXPECT_FALSE(SpecialOrders::Offered(player_));
    EXPECT_TRUE(SpecialOrders::Running(player_));
}

// Both the stage and the counts have to fit: an Ing order with 1012 counted 1 and 1021 counted 0
// stays at Ing, and an Accept order stays put even with both held.
TEST_F(SpecialOrdersTest, TheRewardWaitsOnlyForARunningOrderWithEveryTarget) {
    struct Case {
        const char* what;
        SpecialTaskStatus status;
        SpecialOrders::Counts counts;
        SpecialTaskStatus after;
    };
    const Case cases[] = {
        {"both held", SpecialTaskStatus::Ing, {{1012, 1}, {1021, 2}}, SpecialTaskStatus::Reward},
        {"one missing", SpecialTaskStatus::Ing, {{1012, 1}}, SpecialTaskStatus::Ing},
        {"one counted 0", SpecialTaskStatus::Ing, {{1012, 1}, {1021, 0}}, SpecialTaskStatus::Ing},
        {"still offered", SpecialTaskStatus::Accept, {{1012, 1}, {1021, 1}}, SpecialTaskStatus::Accept},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Special() = {c.status, 701};
        // The return value is true just when this call moves the order to Reward.
        EXPECT_EQ(SpecialOrders::CompleteSpecity(player_, c.counts), c.after == SpecialTaskStatus::Reward);
        EXPECT_EQ(Special().Status, c.after);
    }
    // The last case left the order at Accept, so the targets can be read before the order runs.
    EXPECT_EQ(SpecialOrders::TargetIds(player_), std::vector<int>({1012, 1021}));
}

// Asking for the targets is what drops the unknown order, so that call has to come before the
// checks on the record. Resetting the id to 0 matters because a leftover 555 would count as an
// order in progress and block new offers.
TEST_F(SpecialOrdersTest, ASavedOrderTheChainNoLongerHasIsDropped) {
    testing_support::LogCapture log;
    Special() = {SpecialTaskStatus::Reward, 555};
    EXPECT_TRUE(SpecialOrders::TargetIds(player_).empty());
    EXPECT_EQ(Special().Id, 0);
    EXPECT_EQ(Special().Status, SpecialTaskStatus::Start);
    EXPECT_TRUE(log.Saw("555"));
    SpecialOrders::TriggerSpecial(player_, {{1011, 1}});
    EXPECT_EQ(Special().Id, 701) << "the chain goes on";
}

TEST_F(SpecialOrdersTest, FinishedChainsLeaveTheSavedBoardAndTheBackpack) {
    game::GameDataMgr tables;
    ASSERT_TRUE(tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    // Both lists are laid again before the second pass, since clearing changes their entries in
    // place.
    const auto lay = [&] {
        player_.PieceDataList = {Entry(1011, 3), Entry(1012, 4, PieceState::Bubble), Entry(1021, 5), Entry(1031, 6)};
        game::RecordOf(player_.KnapsackData).List = {Entry(1013, 9, PieceState::Bubble), Entry(1022, 10)};
    };
    // Reduces entries to (index, item id) pairs so that a whole list compares at once.
    const auto items = [](const std::vector<game::PieceData>& list) {
        std::vector<std::pair<int, int>> out;
        for (const auto& e : list) out.emplace_back(e.Index, e.ItemId);
        return out;
    };
    lay();
    // The Normal 1011 at 3 becomes item 100 in its own cell, while the bubbled 1012 at 4 stays.
    // The backpack's 1013 goes in spite of its bubble, and its index turns from 9 to -1.
    SpecialOrders::DestroyInSave(player_, tables, {PieceType::Clothing}, true);
    EXPECT_EQ(items(player_.PieceDataList), (std::vector<std::pair<int, int>>{{3, 100}, {4, 1012}, {5, 1021}, {6, 1031}}))
        << "with the board closed only Normal board pieces go";
    EXPECT_EQ(items(game::RecordOf(player_.KnapsackData).List), (std::vector<std::pair<int, int>>{{-1, 100}, {10, 1022}}));

    // At start-up every finished order but the running one clears its chains, in any state.
    lay();
    // Of the two finished orders 702 is still running, so only 701 clears its Clothing. This time
    // the bubbled 1012 at 4 becomes 100 as well.
    Complete() = {0, 701, 702};
    Special() = {SpecialTaskStatus::Ing, 702};
    SpecialOrders::SpecialTaskPieceDestory(player_, tables);
    EXPECT_EQ(items(player_.PieceDataList), (std::vector<std::pair<int, int>>{{3, 100}, {4, 100}, {5, 1021}, {6, 1031}}));
    EXPECT_EQ(items(game::RecordOf(player_.KnapsackData).List), (std::vector<std::pair<int, int>>{{-1, 100}, {10, 1022}}));
}

}  // namespace
