#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/ChristmasTreeData.h"
#include "core/data/PlayerData.h"
#include "engine/Scenes.h"
#include "events/christmastree/ChristmasTreeEvent.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr int kTree = Id(game::Activity::ChristmasTree);

class ChristmasTreeScenarioTest : public testing_support::GameTest {
protected:
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static bool Shows(const char* panel) { return Mgr() && Mgr()->IsPanelActive(panel); }
    // A player in this run of the event, its start check and guide behind it.
    static game::PlayerData InTheRun(int count) {
        game::PlayerData player = testing_support::PlayerAtLevelSeven();
        game::ChristmasTreeData& tree = game::RecordOf(player.ChristmasTreeData);
        tree = game::ChristmasTreeData{};
        tree.Code = "1012_1";
        tree.IsStart = false;
        tree.IsGuide = false;
        tree.Count = count;
        return player;
    }
    // Closes the received-rewards panels as they come; how many came.
    int CloseRewards(int most) {
        int shown = 0;
        while (shown < most && RunUntil([] { return Shows("GetPiecePanel"); }, 4)) {
            RunFor(0.5);
            Mgr()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
            ++shown;
            RunFor(0.5);
        }
        return shown;
    }
};

// Coins past the first tree's total: from the HUD button the panel receives the three
// milestones one by one, each paid and saved, then the tree completes with the surplus kept.
TEST_F(ChristmasTreeScenarioTest, TheHudButtonOpensThePanelWhichReceivesEachReachedMilestoneAndMovesOnATree) {
    KeepActivities({kTree});
    const game::PlayerData start = InTheRun(50);
    PutSave(start.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    const std::string button = EventButtonPath(kTree);
    ASSERT_FALSE(button.empty()) << "the schedule shows the event's button";
    const int gold = game::Player().Gold;
    const int diamonds = game::Player().Diamond;
    Run("tap " + button + "\nwait 1");
    ASSERT_TRUE(Shows(game::ChristmasTreeEvent::kPanel));
    EXPECT_EQ(CloseRewards(5), 3) << "one received-rewards panel per milestone";
    RunFor(1);
    Run("wait 0.5");
    const game::PlayerData saved = Saved();
    const game::ChristmasTreeData& tree = *saved.ChristmasTreeData;
    EXPECT_EQ(tree.GetList, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(tree.Round, 1);
    const auto& first = game::ChristmasTreeEvent::Configs().List.at(0);
    int total = 0, paidGold = 0, paidDiamonds = 0;
    for (const auto& milestone : first.Reward) {
        total += milestone.Count;
        for (const auto& item : milestone.Items) {
            if (item.Type == game::CommodityType::Gold) paidGold += item.Count;
            if (item.Type == game::CommodityType::Diamond) paidDiamonds += item.Count;
        }
    }
    EXPECT_EQ(tree.Count, 50 - total) << "the surplus carries over";
    EXPECT_EQ(saved.Gold, gold + paidGold);
    EXPECT_EQ(saved.Diamond, diamonds + paidDiamonds);
    Run("tap GameCanvas/panelParent/ChristmasTreePanel/Pop/PopBtn\nwait 1");
    Run("tap GameCanvas/panelParent/ChristmasTreePanel/bg/CloseBtn\nwait 1");
    EXPECT_FALSE(Shows(game::ChristmasTreeEvent::kPanel)) << "closable by its close button";
}

// The event over with the board never opened: the stored board's coins become item 100 in their
// cells, the backpack's too, and the closing pop-up tells the result.
TEST_F(ChristmasTreeScenarioTest, AtTheEndTheStoredCoinsBecomeItem100InTheirCells) {
    KeepActivities({kTree});
    ServeActivity(kTree, [](nlohmann::json& entry) {
        entry["start_time"] = "now-7200";
        entry["end_time"] = "now-60";
    });
    game::PlayerData player = InTheRun(0);
    game::PieceData coin;
    coin.ItemId = game::ChristmasTreeRules::kCoinItem;
    coin.Index = 7;
    player.PieceDataList.push_back(coin);
    game::RecordOf(player.KnapsackData).List.push_back(coin);
    PutSave(player.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    ASSERT_TRUE(RunUntil([] { return Shows(game::ChristmasTreeEvent::kPanel); }, 10)) << "the end opens the panel";
    RunFor(1);
    Run("wait 0.5");
    const game::PlayerData saved = Saved();
    const auto cell = std::find_if(saved.PieceDataList.begin(), saved.PieceDataList.end(),
                                   [](const game::PieceData& p) { return p.Index == 7; });
    ASSERT_NE(cell, saved.PieceDataList.end());
    EXPECT_EQ(cell->ItemId, 100);
    EXPECT_EQ(saved.KnapsackData->List.back().ItemId, 100);
    EXPECT_FALSE(saved.ChristmasTreeData->IsEnd) << "the end is done once the claim pass found nothing owed";
    Run("tap GameCanvas/panelParent/ChristmasTreePanel/Pop/PopBtn\nwait 1");
    EXPECT_FALSE(Shows(game::ChristmasTreeEvent::kPanel)) << "the Fail pop-up's button closes the panel";
}

// A record whose start check never ran has no end from the top bar, yet its coins do not stay:
// start-up turns those of the stored board and the backpack into item 100, with no pop-up, and
// the board opens on them so.
TEST_F(ChristmasTreeScenarioTest, AnUnstartedRecordsCoinsGoAtStartUpAfterTheEnd) {
    KeepActivities({kTree});
    ServeActivity(kTree, [](nlohmann::json& entry) {
        entry["start_time"] = "now-7200";
        entry["end_time"] = "now-60";
    });
    game::PlayerData player = InTheRun(0);
    player.ChristmasTreeData->IsStart = true;
    game::PieceData coin;
    coin.ItemId = game::ChristmasTreeRules::kCoinItem;
    coin.Index = 7;
    player.PieceDataList.push_back(coin);
    game::RecordOf(player.KnapsackData).List.push_back(coin);
    PutSave(player.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    const auto cellSeven = [](const game::PlayerData& saved) {
        const auto cell = std::find_if(saved.PieceDataList.begin(), saved.PieceDataList.end(),
                                       [](const game::PieceData& p) { return p.Index == 7; });
        return cell == saved.PieceDataList.end() ? 0 : cell->ItemId;
    };
    Run("frames 1");
    const game::PlayerData started = Saved();
    EXPECT_EQ(cellSeven(started), 100) << "saved so before the board ever opens";
    ASSERT_FALSE(started.KnapsackData->List.empty());
    EXPECT_EQ(started.KnapsackData->List.back().ItemId, 100);
    CloseStartPopUps();
    RunFor(2);
    EXPECT_FALSE(Shows(game::ChristmasTreeEvent::kPanel)) << "no closing pop-up";
    Run("open CheckerboardPanel\nwait 1");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(cellSeven(saved), 100);
    EXPECT_TRUE(saved.ChristmasTreeData->IsStart);
}

}  // namespace
