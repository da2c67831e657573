/*
 * Exercises the Jigsaw board from two sides: the rules are called directly on bare records, and
 * the panel is opened over the player's record and worked by drops, clicks and elapsed time. A
 * panel test fills the record first, then opens the board, acts, and runs time forward until the
 * flights have landed. Results are read back from that shared record, from the panel's nodes and
 * from captured log lines. The icon pool is checked too, because flights borrow icons from it and
 * closing the board hands them back.
 */
#include <gtest/gtest.h>

#include <set>

#include "PassEventFixture.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/jigsaw/JigsawPanel.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"

namespace pass_boards_test {
namespace {

using game::JigsawRules;

class JigsawTest : public PassEventFixture {
protected:
    game::CakeData& Jigsaw() const { return game::RecordOf(game::Player().JigsawData); }
    // Replaces the board's pieces with the given cell and item pairs. Each record goes through the
    // rules' own preparation, with no older record to inherit from, so it has the same form as one
    // the game prepared. The tests call this before Open.
    void LayJigsaw(const std::vector<std::pair<int, int>>& cells) {
        Jigsaw().List.clear();
        for (const auto& [cell, item] : cells) {
            game::PieceData data;
            data.Index = cell;
            data.ItemId = item;
            Jigsaw().List.push_back(JigsawRules::GetJigsawPieceData(data, nullptr, tables_));
        }
    }
    game::JigsawPanel& Open() { return OpenBoard<game::JigsawPanel>("JigsawPanel"); }
    // A picture counts as lit when its image carries the panel's default material; with another
    // material it is grey.
    bool Lit(const game::JigsawPanel& panel, int picture) const {
        const auto* image = panel.Items->GetChild(picture)->GetComponent<engine::Image>();
        return image->material() == panel.DefaultMaterial;
    }
    // A pool that holds an icon twice hands it to two flights.
    static void ExpectEachIconInThePoolOnce() {
        // The search stops at the first root with a pool below it and includes inactive nodes. The
        // set of node addresses then collapses repeats: three entries naming two nodes would give
        // 2 against 3.
        const game::PoolMgr* pool = nullptr;
        for (const auto& root : engine::World::Get().roots())
            if ((pool = root->GetComponentInChildren<game::PoolMgr>(true))) break;
        ASSERT_NE(pool, nullptr);
        const auto& icons = pool->Pool().at(game::ConfigMgr::OrdinaryIcon);
        std::set<const engine::Node*> distinct;
        for (const engine::NodeHandle& icon : icons) distinct.insert(icon.get());
        EXPECT_EQ(distinct.size(), icons.size()) << "an icon is in the pool twice";
    }
};

TEST_F(JigsawTest, TheChestHookDrawsOnePercentRareAndSevenPercentCommonAndTheBoostDoublesBoth) {
    struct Case {
        float r;
        bool boost;
        int item;
        size_t added;
        int points;
    };
    // The expected points come from the item table, so the cases follow a changed price. With a
    // price of zero the points check would pass even if nothing were credited, hence the two
    // assertions.
    const int rare = tables_.MergeItemInfoExcelData.GetExcelItem(JigsawRules::kRareItem)->ShopCoin;
    const int common = tables_.MergeItemInfoExcelData.GetExcelItem(JigsawRules::kCommonItem)->ShopCoin;
    ASSERT_GT(rare, 0);
    ASSERT_GT(common, 0);
    // Both bounds are inclusive. Without the boost, 0.01 still gives 1744, 0.0101 moves on to
    // 1743, 0.08 is still a hit and 0.081 gives nothing. A boosted hit adds its item twice, so
    // 0.05 puts two 1743 in the chest and credits 2 * common.
    for (const Case& c : std::vector<Case>{{0, false, 1744, 1, rare},     {0.01f, false, 1744, 1, rare},
                                          {0.0101f, false, 1743, 1, common}, {0.08f, false, 1743, 1, common},
                                          {0.081f, false, 0, 0, 0},       {1, false, 0, 0, 0},
                                          {0.01f, true, 1744, 2, 2 * rare}, {0.05f, true, 1743, 2, 2 * common},
                                          {0.5f, true, 0, 0, 0}}) {
        game::CakeData record;
        record.Chest.clear();
        EXPECT_EQ(JigsawRules::UpdateJigsawChestData(record, tables_, true, c.boost, c.r), c.item) << c.r;
        EXPECT_EQ(record.Chest.size(), c.added) << c.r;
        if (c.added) {
            EXPECT_EQ(record.Chest.back(), c.item);
        }
        EXPECT_EQ(record.New, c.points) << c.r;
    }
    game::CakeData record;
    // A draw of 0 gives the rare item in a running event, so the empty result here comes from the
    // event flag alone.
    EXPECT_EQ(JigsawRules::UpdateJigsawChestData(record, tables_, false, false, 0), 0);  // the event is not running
    EXPECT_EQ(record.New, 0);
}

TEST_F(JigsawTest, ARecordIsPreparedForTheBoardWithAProducersChargesAndTheWaitingBonus) {
    game::PieceData barrel;
    barrel.ItemId = 1756;
    // The preparation changes the record it is given, so the returned value is not needed here.
    JigsawRules::GetJigsawPieceData(barrel, nullptr, tables_);
    EXPECT_EQ(barrel.Count, tables_.MergeItemInfoExcelData.GetExcelItem(1756)->SpawnNum.front());
    EXPECT_EQ(barrel.OutputIndex, 0);
    game::PieceData old;
    old.SavaTool = {1743, 1744};
    game::PieceData crop;
    crop.ItemId = 1747;
    crop.SavaTool = {1741};
    // The older record's waiting items go behind the crop's own: {1741} and {1743, 1744} become
    // {1741, 1743, 1744}.
    JigsawRules::GetJigsawPieceData(crop, &old, tables_);
    EXPECT_EQ(crop.SavaTool, (std::vector<int>{1741, 1743, 1744}));
    EXPECT_EQ(crop.Count, 0);
}

TEST_F(JigsawTest, TheFirstBoardIsLaidFromTheConfigurationAndEveryPictureStartsGrey) {
    const game::CakeConfigs& configs = JigsawRules::Shipped();
    ASSERT_GE(configs.Pass.size(), 3u);
    ASSERT_FALSE(configs.Checkerboard.empty());
    Jigsaw().List.clear();
    JigsawRules::UpdateJigsawData(Jigsaw(), configs, tables_);
    ASSERT_EQ(Jigsaw().List.size(), configs.Checkerboard.size());
    // Configured cells count from 1 and recorded cells from 0, so a configured 1 is recorded as 0.
    for (size_t i = 0; i < configs.Checkerboard.size(); ++i)
        EXPECT_EQ(Jigsaw().List[i].Index, configs.Checkerboard[i].Index - 1);
    game::JigsawPanel& panel = Open();
    EXPECT_EQ(panel.Board().Pieces().Count(), static_cast<int>(configs.Checkerboard.size()));
    ASSERT_EQ(panel.Items->childCount(), 11);
    for (int k = 0; k < 11; ++k) EXPECT_FALSE(Lit(panel, k)) << k;
    EXPECT_FLOAT_EQ(panel.ContentProgress->size().x, 0);
}

TEST_F(JigsawTest, AFirstLevelTwoCropLightsTwoPicturesWithOneFlightAndALaterOneNothing) {
    // Two pairs of 1744 allow the same merge to be made twice, once as a first and once as a
    // repeat.
    LayJigsaw({{0, 1744}, {1, 1744}, {10, 1744}, {11, 1744}});
    game::JigsawPanel& panel = Open();
    engine::Node* layer = mgr_->PrefabParent;
    const int before = ActiveChildren(layer);
    DropOn(0, 1);
    EXPECT_EQ(Item(1), 1745);
    EXPECT_EQ(Jigsaw().Level, 1);
    EXPECT_TRUE(Lit(panel, 0));
    EXPECT_TRUE(Lit(panel, 1));
    EXPECT_FALSE(Lit(panel, 2));
    EXPECT_FLOAT_EQ(panel.ContentProgress->size().x, 70);
    EXPECT_EQ(ActiveChildren(layer), before + 1);
    DropOn(10, 11);
    EXPECT_EQ(Item(11), 1745);
    // The second 1745 brings no new level, so Level and the number of flying icons stay as the
    // first merge left them.
    EXPECT_EQ(Jigsaw().Level, 1);
    EXPECT_EQ(ActiveChildren(layer), before + 1);
}

TEST_F(JigsawTest, TheCompletionNeedsALevelTwelveCropAndOpensOnce) {
    // Level runs one behind the crop's own level: 1754 is level 11 and lifts it from 9 to 10 as
    // the board opens, and the level-12 crop merged below lifts it to 11.
    Jigsaw().Level = 9;
    LayJigsaw({{0, 1754}, {1, 1754}});  // level 11: the last picture, not past the strip
    testing_support::LogCapture log;
    game::JigsawPanel& panel = Open();
    EXPECT_EQ(Jigsaw().Level, 10);
    RunFor(2);
    // The flag is true while the completion is still to come and false once it has opened.
    EXPECT_TRUE(Jigsaw().IsPopComplete);
    EXPECT_FALSE(log.Contains("JigsawStartPanel"));
    DropOn(0, 1);  // a level-12 crop: the strip flight ends in the completion
    EXPECT_EQ(Jigsaw().Level, 11);
    RunFor(2);
    EXPECT_FALSE(Jigsaw().IsPopComplete);
    EXPECT_TRUE(log.Contains("JigsawStartPanel"));
    testing_support::LogCapture again;
    panel.CheckComplete();
    EXPECT_FALSE(again.Contains("JigsawStartPanel"));
}

TEST_F(JigsawTest, APackOfEightAddsEightEntriesButFliesFiveIcons) {
    Jigsaw().Chest = {};
    game::JigsawPanel& panel = Open();
    for (int i = 0; i < 8; ++i) Jigsaw().Chest.push_back(1744);  // the pick panel adds them before the flight
    panel.JigsawPickAnimation({0, -300, 0}, 8, "icon/item_1744");
    EXPECT_EQ(Jigsaw().Chest.size(), 8u);
    // The icons are capped while the entries and the label keep the full number: 8 entries, 5
    // icons, label 8.
    EXPECT_EQ(ActiveChildren(panel.PrefabParent), 5);
    RunFor(2);
    EXPECT_EQ(ActiveChildren(panel.PrefabParent), 0);
    EXPECT_TRUE(panel.Chest->activeSelf());
    EXPECT_EQ(panel.ChestCountText->text(), "8");
}

// Closing the board mid-flight takes the icons back with its effects; the flights stop with
// them, so no icon goes back twice (a pool that holds one twice hands it to two flights).
TEST_F(JigsawTest, ClosingTheBoardWhileItsIconsFlyReturnsEachToThePoolOnce) {
    Jigsaw().Chest = {1744, 1744, 1744};
    game::JigsawPanel& panel = Open();
    panel.JigsawPickAnimation({0, -300, 0}, 3, "icon/item_1744");
    // The close has to come while icons are in the air. The two seconds after it give a flight
    // that outlived the close time to land and return its icon again.
    RunFor(0.3);
    panel.OnClickedCloseBtn();
    RunFor(2);
    ExpectEachIconInThePoolOnce();
    EXPECT_EQ(ActiveChildren(panel.PrefabParent), 0);
}

// A flight whose end closes the board (a payout's last step) gives its last icon back once.
TEST_F(JigsawTest, AFlightWhoseEndClosesTheBoardReturnsItsIconsOnce) {
    game::JigsawPanel& panel = Open();
    // The callback closes the board from within the flight's own end, so the board's clean-up and
    // the flight's last return fall in the same step.
    game::PassBoardFlights::Burst(panel, {0, -300, 0}, {0, 300, 0}, 2, 1, "icon/item_1744", [&panel] { panel.OnClickedCloseBtn(); });
    RunFor(2);
    ExpectEachIconInThePoolOnce();
}

TEST_F(JigsawTest, ADropOnAnotherItemNeverFeedsItAndAnOvenNeverMoves) {
    LayJigsaw({{0, 1743}, {1, 1744}, {2, 1711}});
    Open();
    DropOn(0, 1);  // different items: they exchange
    EXPECT_EQ(Item(0), 1744);
    EXPECT_EQ(Item(1), 1743);
    // Cell 3 is empty, so it is the item that refuses the move and not an occupied destination.
    DropOn(2, 3);
    EXPECT_EQ(Item(2), 1711);
    EXPECT_EQ(Item(3), 0);
}

}  // namespace
}  // namespace pass_boards_test
