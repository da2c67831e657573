/*
 * Checks the Maze board, where nine target cells in the centre are surrounded by a ring of sixteen
 * cells for the player's pieces. The rules are tested on bare records with chosen draws and
 * ladders; the panel is tested over the player's record, which has to be laid before the board
 * opens. A merged piece that equals a target flies into it, both leave the record, and the last
 * target pays the level and moves the ladder on. Because flights take time, the tests look both at
 * what changes at once and at what changes after running time forward.
 */
#include <gtest/gtest.h>

#include "PassEventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/Text.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazePanel.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"

namespace pass_boards_test {
namespace {

using game::MazeRules;

class MazeTest : public PassEventFixture {
protected:
    game::MazeData& Maze() const { return game::RecordOf(game::Player().MazeData); }
    // Ring pieces and the targets still standing, each a bare record.
    void LayMaze(const std::vector<std::pair<int, int>>& cells) {
        Maze().List.clear();
        for (const auto& [cell, item] : cells) {
            game::PieceData data;
            data.Index = cell;
            data.ItemId = item;
            Maze().List.push_back(data);
        }
    }
    static const game::MazeConfigs& Ladder() { return game::MazeConfigs::Shipped(); }
    // The first `keep` targets of a level, on their cells.
    static std::vector<std::pair<int, int>> Targets(int level, int keep = 9) {
        // Stops at the limit or at the end of the level's items, whichever comes first, so a level
        // of seven yields seven pairs even with the default of nine. Item j belongs on target cell
        // j.
        std::vector<std::pair<int, int>> out;
        const auto& items = Ladder().Checkerboard[static_cast<size_t>(level)].Items;
        for (size_t j = 0; j < items.size() && static_cast<int>(out.size()) < keep; ++j)
            out.emplace_back(MazeRules::kTargetCells[j], items[j]);
        return out;
    }
    game::MazePanel& Open() { return OpenBoard<game::MazePanel>("MazePanel"); }
    game::MazePanel& Panel() const { return *static_cast<game::MazePanel*>(board_); }
};

TEST_F(MazeTest, SeedingLaysTheLevelsTargetsOnTheCentreCellsInOrder) {
    Maze().List.clear();
    std::vector<std::vector<game::CommodityItem>> paid;
    // The callback collects the rewards paid while seeding. Level 0 has targets to lay, so it must
    // stay unused.
    MazeRules::UpdateMazeData(Maze(), Ladder(), [&paid](const auto& r) { paid.push_back(r); });
    ASSERT_EQ(Maze().List.size(), 9u);
    for (size_t j = 0; j < 9; ++j) {
        EXPECT_EQ(Maze().List[j].Index, MazeRules::kTargetCells[j]);
        EXPECT_EQ(Maze().List[j].ItemId, Ladder().Checkerboard[0].Items[j]);
    }
    EXPECT_TRUE(paid.empty());
    // A level equal to the number of levels lies one past the last. Nothing is laid or paid there,
    // which is why the second call can do without a callback.
    Maze().Level = MazeRules::Levels(Ladder());
    Maze().List.clear();
    MazeRules::UpdateMazeData(Maze(), Ladder(), nullptr);  // every level done
    EXPECT_TRUE(Maze().List.empty());
}

TEST_F(MazeTest, ALevelWithoutTargetsIsPaidAndPassedAtSeedingSoTheLadderCannotStick) {
    struct Case {
        std::vector<std::vector<int>> levels;
        int level;
        size_t targets;
        int paid;
    };
    // Each empty level pays once and moves on to the next. In the second case levels 0 and 1 are
    // empty, so two rewards are paid and level 2 lays its two targets; in the third the ladder
    // runs out at level 2 with nothing laid.
    for (const Case& c : std::vector<Case>{{{{}, {1714}}, 1, 1, 1}, {{{}, {}, {1760, 1760}}, 2, 2, 2}, {{{}, {}}, 2, 0, 2}}) {
        game::MazeConfigs configs;
        for (const auto& items : c.levels) configs.Checkerboard.push_back({.Items = items, .Reward = {{game::CommodityType::Gold, 0, 5}}});
        game::MazeData record;
        int paid = 0;
        MazeRules::UpdateMazeData(record, configs, [&paid](const auto&) { ++paid; });
        EXPECT_EQ(record.Level, c.level);
        EXPECT_EQ(record.List.size(), c.targets);
        EXPECT_EQ(paid, c.paid);
    }
}

TEST_F(MazeTest, TheChestFeedDropsOneItemInTwelveAndTheBoostDoublesIt) {
    struct Case {
        float r, s;
        bool boost;
        int item;
        size_t added;
    };
    const int common = tables_.MergeItemInfoExcelData.GetExcelItem(1713)->ShopCoin;
    const int rare = tables_.MergeItemInfoExcelData.GetExcelItem(1714)->ShopCoin;
    // The first draw decides whether anything drops, up to and including 0.08; the second chooses
    // the item, 1713 up to 0.7 and 1714 at 0.71. In the fourth case the boost turns one 1714 into
    // two entries and credits the price twice.
    for (const Case& c : std::vector<Case>{{0.08f, 0.7f, false, 1713, 1}, {0.0f, 0.71f, false, 1714, 1}, {0.081f, 0, false, 0, 0},
                                          {0.05f, 0.9f, true, 1714, 2}, {0.05f, 0.1f, true, 1713, 2}}) {
        game::MazeData record;
        record.Chest.clear();
        EXPECT_EQ(MazeRules::UpdateMazeChestData(record, tables_, true, c.boost, c.r, c.s), c.item);
        EXPECT_EQ(record.Chest.size(), c.added);
        // A miss takes the common branch with zero added, so it expects 0 points.
        EXPECT_EQ(record.New, c.item == 1714 ? rare * static_cast<int>(c.added) : common * static_cast<int>(c.added));
    }
    game::MazeData record;
    EXPECT_EQ(MazeRules::UpdateMazeChestData(record, tables_, false, false, 0, 0), 0);
    // A new record already holds two chest entries, which is why the cases above clear it first.
    // The refused call leaves both in place.
    EXPECT_EQ(record.Chest.size(), 2u);
}

TEST_F(MazeTest, NoDropEverReachesATargetCell) {
    auto cells = Targets(0);
    // Cell 1 gets the same item as the target on cell 6, so the drop fails because of the cell and
    // not because the items differ.
    cells.push_back({1, 1714});
    cells.push_back({2, 1713});
    LayMaze(cells);
    Open();
    DropOn(1, 6);  // squarely on an equal target
    DropOn(2, 12);  // onto the centre
    EXPECT_EQ(Item(1), 1714);
    EXPECT_EQ(Item(2), 1713);
    for (const auto& [cell, item] : Targets(0)) EXPECT_EQ(Item(cell), item) << cell;
    EXPECT_EQ(static_cast<game::MazePanel*>(board_)->GetCompleteCount(), 0);
}

TEST_F(MazeTest, TheChestRefusesWhenTheSixteenRingCellsAreTaken) {
    auto cells = Targets(0);
    // With the targets in the centre this fills all 25 cells: odd ring cells get 1761 and even
    // ones 1762.
    for (const int cell : {0, 1, 2, 3, 4, 5, 9, 10, 14, 15, 19, 20, 21, 22, 23, 24}) cells.push_back({cell, cell % 2 ? 1761 : 1762});
    LayMaze(cells);
    Maze().Chest = {1713, 1714};
    game::MazePanel& panel = Open();
    testing_support::LogCapture log;
    panel.OnClickedChestBtn();
    // A refused click must not cost an item: both entries stay in the chest, and the player gets a
    // sound and one popup instead.
    EXPECT_EQ(Maze().Chest.size(), 2u);
    EXPECT_EQ(Played("BoardFull"), 1);
    EXPECT_EQ(ActiveChildren(panel.PopParent), 1);
}

TEST_F(MazeTest, TheChestGivesItsLastItemFirstToTheRingCellNearestTheAnchor) {
    LayMaze(Targets(0));
    Maze().Chest = {1713, 1714};
    game::MazePanel& panel = Open();
    panel.OnClickedChestBtn();
    // The chest is emptied from the back, so 1714 leaves before 1713.
    EXPECT_EQ(Maze().Chest, std::vector<int>{1713});
    EXPECT_EQ(Item(22), 1714);
}

TEST_F(MazeTest, AMergeEqualToATargetFliesIntoItAndBothLeave) {
    auto cells = Targets(0);
    cells.push_back({0, 1713});
    cells.push_back({1, 1713});
    LayMaze(cells);
    game::MazePanel& panel = Open();
    DropOn(0, 1);
    ASSERT_NE(Piece(1), nullptr);
    EXPECT_EQ(Item(1), 1714);
    EXPECT_TRUE(Piece(1)->IsDestroy);  // claimed at once and on its way
    // Time for the flight to land and remove the two pieces.
    RunFor(1.5);
    EXPECT_EQ(Piece(1), nullptr);
    EXPECT_EQ(Piece(6), nullptr);  // the first target of that item
    EXPECT_EQ(Item(7), 1714);
    EXPECT_EQ(panel.GetCompleteCount(), 1);
    EXPECT_EQ(panel.ProgressText->text(), "1/9");
    // Eleven records were laid. The merge turned two into one, leaving ten, and the collection
    // removed the merged piece and its target, leaving eight.
    EXPECT_EQ(Maze().List.size(), 8u);
}

TEST_F(MazeTest, TheNinthCollectionPaysTheLevelBeforeTheBoxShowsAndTheBoxLeadsToTheNextLevel) {
    const auto& level0 = Ladder().Checkerboard[0];
    LayMaze({{6, level0.Items[0]}, {0, level0.Items[0]}});  // one target left; its equal already on the ring
    const int gold = game::Player().Gold;
    // Only the gold part of the reward is added up, since the check below compares the player's
    // gold and a reward may hold other types.
    int expected = gold;
    for (const auto& r : level0.Reward)
        if (r.Type == game::CommodityType::Gold) expected += r.Count;
    game::MazePanel& panel = Open();
    // The count is nine minus the targets still standing. The equal piece on ring cell 0 is not a
    // target and does not change it.
    EXPECT_EQ(panel.GetCompleteCount(), 8);
    panel.CheckPiece();  // as a level's show animation ends
    RunFor(0.65);  // the flight has landed; the icon is still on its way
    // Level and gold are already settled while the box is still hidden, so the payment does not
    // wait for the icon or the box.
    EXPECT_EQ(Maze().Level, 1);
    EXPECT_EQ(game::Player().Gold, expected);
    EXPECT_FALSE(panel.BoxPanel->activeSelf());
    RunFor(1.5);
    EXPECT_TRUE(panel.BoxPanel->activeSelf());
    panel.OnClickedCloseBoxPanel();
    EXPECT_FALSE(panel.BoxPanel->activeSelf());
    panel.Refresh();  // the reward panel's close
    EXPECT_EQ(game::Player().Gold, expected);  // paid once
    // The next level starts with its missing targets counted as done: a level of seven would start
    // at 2.
    EXPECT_EQ(panel.GetCompleteCount(), 9 - static_cast<int>(Ladder().Checkerboard[1].Items.size()));
}

TEST_F(MazeTest, ALevelOfSevenStartsAtTwoOfNineAndThePlantGrowsInThreeStages) {
    Maze().Level = 2;
    ASSERT_EQ(Ladder().Checkerboard[2].Items.size(), 7u);
    Maze().List.clear();
    game::MazePanel& panel = Open();  // no target stands: the level is seeded as the panel opens
    EXPECT_EQ(panel.ProgressText->text(), "2/9");
    // The clip's first number is the level plus one and the last is the growth stage. Level 2 with
    // two of nine counted gives 3-stand1.
    EXPECT_EQ(panel.BotanyClip(2), "3-stand1");
    LayMaze(Targets(1, 4));
    struct Case {
        int left;
        int level;
        std::string clip;
    };
    // The stage follows the number collected, nine minus those left: 8 left is 1 collected and
    // stage 1, 4 left is 5 and stage 2, 2 left is 7 and stage 3.
    for (const Case& c : std::vector<Case>{{4, 1, "2-stand2"}, {8, 1, "2-stand1"}, {2, 1, "2-stand3"}, {9, 0, "1-stand1"}}) {
        for (const int cell : panel.Board().Pieces().Keys()) panel.DeletePiece(cell);
        LayMaze(Targets(c.level, c.left));
        // The panel is already open, so rewriting the record is not enough; the pieces have to be
        // created on the board as well.
        for (const auto& r : Maze().List) panel.Board().CreatePiece(r, r.Index, false, {}, false);
        EXPECT_EQ(panel.BotanyClip(c.level), c.clip) << c.left;
    }
    // The last case left all nine targets standing. A clip name still exists for that state, but
    // the plant's node is hidden.
    panel.UpdateBotanyAnimation(0);
    EXPECT_FALSE(panel.Botany->node()->activeSelf());  // nothing collected: no plant
}

TEST_F(MazeTest, AfterTheLastLevelThePanelClosesWheneverItOpens) {
    Maze().Level = MazeRules::Levels(Ladder());
    LayMaze({});
    // The panel is shown through the manager and looked up afterwards, because here it is expected
    // to close itself. It still exists then, but is inactive.
    mgr_->ShowMazePanel();
    auto* panel = mgr_->GetPanel("MazePanel");
    ASSERT_NE(panel, nullptr);
    RunFor(1);
    EXPECT_FALSE(panel->node()->activeSelf());
}

TEST_F(MazeTest, APickOfTenIsCountedAtOnceAndFliesSevenIcons) {
    LayMaze(Targets(0));
    Maze().Chest.clear();
    game::MazePanel& panel = Open();
    // The layer may already hold active children, so the icons are counted against this number.
    const int before = ActiveChildren(mgr_->PrefabParent);
    Maze().Chest.assign(10, 1714);  // the pick panel adds them before the flight
    panel.ItemAnimation({0, 0, 0}, "icon/item_1714", 10, 0.2f);
    // The label shows the full ten before an icon has landed, while the flight is capped at seven
    // icons.
    EXPECT_EQ(panel.ChestCountText->text(), "10");
    EXPECT_EQ(ActiveChildren(mgr_->PrefabParent), before + 7);
    RunFor(2.5);
    EXPECT_EQ(ActiveChildren(mgr_->PrefabParent), before);
}

}  // namespace
}  // namespace pass_boards_test
