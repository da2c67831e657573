/*
 * Runs the main board's order strip inside the whole game, from a prepared save to the save that
 * results. Each case builds a player record, has the fixture boot a headless host from it, acts
 * through runner script steps such as open, tap and wait, then reads the save back and often
 * compares it with the cards on the strip. The waits in the scripts matter, since the checks that
 * follow expect the panel's opening or the order's completion to be finished. Cases that start the
 * game more than once must clear engine and game state between runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

#include "app/ScriptRunner.h"
#include "board/TaskItemMgr.h"
#include "board/TaskMgr.h"
#include "game/Game.h"
#include "core/GameDataMgr.h"
#include "core/GameStageInfoExcelItem.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/TableTextSource.h"
#include "core/data/PlayerData.h"
#include "engine/Scenes.h"
#include "net/NetworkMgr.h"
#include "roadplayer/StartingSave.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/InfoPanel.h"
#include "game/PanelOpeners.h"

namespace {

// Scripts build their tap and print targets by appending to this node path, so it has to match the
// panel's node tree exactly.
constexpr const char* kStrip = "GameCanvas/BottomPanelParent/CheckerboardPanel/bg/CheckboardTaskParent/TaskStrip/ContentSize";

// A player past the tutorial, on level `level`, with the given board.
game::PlayerData Returning(int level, const std::vector<std::pair<int, int>>& cells) {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = level;
    // The base for the coin checks: the first order pays 5, so a completed one leaves 50 + 5 = 55.
    player.Gold = 50;
    player.MissionData->MissionId = 6001;
    // Each pair is a board cell and the item on it. Cells are taken as given, so a case must not
    // name one twice.
    for (const auto& [cell, item] : cells) {
        game::PieceData piece;
        piece.Index = cell;
        piece.ItemId = item;
        player.PieceDataList.push_back(piece);
    }
    return player;
}

// Fixture that can start the game from a given record or from whatever the data folder already
// holds, which is what makes the restart check possible.
class OrdersScenarioTest : public testing_support::GameTest {
protected:
    // Starts the game from `save` (or from what the data folder holds) and waits for the game scene.
    void Start(const std::optional<game::PlayerData>& save) {
        app::Options options = HeadlessOptions();
        // Without a save nothing is put into the store: a fresh case then begins a new game, and a
        // restart continues from what the previous run wrote.
        if (save) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the host reads it.
            std::ofstream(dir_ / "start.json") << save->ToString();
            options.puts.emplace_back(game::PlayerDataManager::savekey, (dir_ / "start.json").string());
        }
        host_ = std::make_unique<app::Host>(options);
        ASSERT_TRUE(host_->Start());
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        // The scene being active is not enough; its first frames must run before a case acts on
        // it.
        RunFor(0.5);
    }
    void Restart() {
        // The host goes first, while the engine and game state it uses still exist. With both
        // cleared afterwards, the next start can take its values only from disk, not from memory
        // left by the old run.
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        Start(std::nullopt);
    }
    // Runs the runner's steps; the save is written to save.json at the end.
    static std::vector<int> CardIds() {
        // Without a strip the list stays empty, so a comparison fails with a readable difference.
        std::vector<int> ids;
        if (const game::TaskMgr* strip = game::TaskMgr::Find())
            for (const game::TaskItemMgr* card : strip->Cards()) ids.push_back(card->GetItemId());
        return ids;
    }
};

TEST_F(OrdersScenarioTest, ANewGameShowsTheFirstOrder) {
    Start(std::nullopt);
    Run("open CheckerboardPanel\nwait 1.5");
    EXPECT_EQ(CardIds(), std::vector<int>{0});
}

TEST_F(OrdersScenarioTest, TheCardsTargetIconOpensTheInformationPanel) {
    game::PlayerData player = Returning(1, {{10, 1012}});
    player.TaskData->List = {0};
    Start(player);
    const std::string out = Run(std::string("open CheckerboardPanel\nwait 1.5\ntap ") + kStrip +
                                "/Content/TaskItem/Content/Item0/icon\nwait 1\nprint GameCanvas/panelParent/InfoPanel");
    EXPECT_NE(out.find("InfoPanel active=1"), std::string::npos) << out;
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    // A missing manager, a missing panel or one of another type all end as null, which the
    // assertion below catches before the fields are read.
    const auto* panel = mgr ? dynamic_cast<const game::InfoPanel*>(mgr->GetPanel("InfoPanel")) : nullptr;
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->ShowItemId, 1012) << "the first order wants one 1012";
    EXPECT_EQ(panel->ShopId, 1);
}

TEST_F(OrdersScenarioTest, CompletingAnOrderTakesItsItemsPaysItsCoinsOpensTheNextAndSurvivesARestart) {
    // Only 1012 is wanted; 1011 and 1021 are there to show that other pieces stay.
    game::PlayerData player = Returning(1, {{10, 1012}, {11, 1011}, {20, 1021}});
    player.TaskData->List = {0};
    // Order 0 is listed here while still open, as in a new game's save; 1000 joins the list when
    // it opens.
    player.TaskData->Complete = {0};
    Start(player);
    const std::string out = Run(std::string("open CheckerboardPanel\nwait 1.5\nprint ") + kStrip +
                                "/Content/TaskItem/Btn\ntap " + kStrip + "/Content/TaskItem/Btn\nwait 3\nboard");
    EXPECT_NE(out.find("TaskItem/Btn active=1"), std::string::npos) << out;
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.Gold, 55);
    EXPECT_EQ(saved.Exp, 0);
    EXPECT_EQ(saved.Level, 1);
    EXPECT_EQ(saved.TaskData->List, std::vector<int>{1000});
    EXPECT_EQ(saved.TaskData->Complete, (std::vector<int>{0, 1000}));
    std::vector<int> items;
    // Sorted before comparing, because the order of pieces in the save does not matter here.
    for (const auto& piece : saved.PieceDataList) items.push_back(piece.ItemId);
    std::sort(items.begin(), items.end());
    EXPECT_EQ(items, (std::vector<int>{1011, 1021})) << "exactly the order's item left the board";
    EXPECT_EQ(CardIds(), std::vector<int>{1000});

    // The second run must show the same gold, order and pieces: nothing is paid or taken again on
    // loading.
    Restart();
    Run("open CheckerboardPanel\nwait 1.5");
    EXPECT_EQ(CardIds(), std::vector<int>{1000});
    const game::PlayerData again = Saved();
    EXPECT_EQ(again.Gold, 55);
    EXPECT_EQ(again.TaskData->List, std::vector<int>{1000});
    EXPECT_EQ(again.PieceDataList.size(), 2u);
}

// The board's top row sits right under the strip; its pieces must not catch the Done button's tap.
TEST_F(OrdersScenarioTest, AFullTopRowLeavesTheDoneButtonTappable) {
    std::vector<std::pair<int, int>> cells = {{10, 1012}};
    // Cells 0 to 6 fill the top row, while the wanted piece waits on cell 10 in the row below.
    for (int cell = 0; cell < 7; ++cell) cells.emplace_back(cell, 1011);
    game::PlayerData player = Returning(1, cells);
    player.TaskData->List = {0};
    player.TaskData->Complete = {0};
    Start(player);
    Run(std::string("open CheckerboardPanel\nwait 1.5\ntap ") + kStrip + "/Content/TaskItem/Btn\nwait 3");
    EXPECT_EQ(Saved().Gold, 55);
    EXPECT_EQ(CardIds(), std::vector<int>{1000});
}

TEST_F(OrdersScenarioTest, ALongOrderListGetsNoNextOrder) {
    game::PlayerData player = Returning(1, {{10, 1012}});
    // Ids 0 to 16 make 17 open orders. Completing order 0 leaves 16, and order 1000, which follows
    // it on a short list, must not appear.
    for (int id = 0; id <= 16; ++id) player.TaskData->List.push_back(id);
    player.TaskData->Complete = player.TaskData->List;
    Start(player);
    Run(std::string("open CheckerboardPanel\nwait 1.5\ntap ") + kStrip + "/Content/TaskItem/Btn\nwait 3");
    const auto list = Saved().TaskData->List;
    EXPECT_EQ(list.size(), 16u);
    EXPECT_EQ(std::count(list.begin(), list.end(), 0), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), 1000), 0);
}

TEST_F(OrdersScenarioTest, TheChestHandsOutItsItemsLastFirstOntoFreeCells) {
    game::PlayerData player = Returning(1, {{0, 1011}});
    player.TaskData->List = {0};
    player.ChestData = {170, 1003};
    Start(player);
    const std::string chest = std::string(kStrip) + "/Chest";
    const std::string out = Run("open CheckerboardPanel\nwait 1.5\nprint " + chest + "/ChestText\ntap " + chest +
                                "/ChestBtn\nwait 1\nprint " + chest + "/ChestText\ntap " + chest + "/ChestBtn\nwait 1");
    EXPECT_NE(out.find("ChestText active=1 text=2"), std::string::npos) << out;
    EXPECT_NE(out.find("ChestText active=1 text=1"), std::string::npos) << out;
    const game::PlayerData saved = Saved();
    EXPECT_TRUE(saved.ChestData.empty());
    std::map<int, int> cells;
    for (const auto& piece : saved.PieceDataList) cells[piece.Index] = piece.ItemId;
    // The first tap puts 1003, the last entry, on cell 1, and the second puts 170 on cell 8. Cell
    // 0 was taken and keeps its piece; the second item goes to 8 although 2 is free.
    EXPECT_EQ(cells, (std::map<int, int>{{0, 1011}, {1, 1003}, {8, 170}}));
}

TEST_F(OrdersScenarioTest, ASaveAfterTheFirstMissionAndALevelUpEmptiesItsChestOntoTheBoardTapByTap) {
    game::GameDataMgr tables;
    // Rewards are read from the shipped tables, so the case follows changes to them. The tables
    // must outlive the two row pointers taken below.
    ASSERT_TRUE(tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    const game::MissionInfoExcelItem* mission = tables.MissionInfoExcelData.GetExcelItem(6001);
    const game::GameStageInfoExcelItem* level = tables.GameStageInfoExcelData.GetExcelItem(1);
    ASSERT_TRUE(mission && level);
    // What buying mission 6001 and then leaving level 1 put into the chest, in that order.
    game::PlayerData player = Returning(2, {{0, 1011}, {30, 1021}});
    player.MissionData->MissionId = 6002;
    player.MissionData->CompleteList = {6001};
    player.TaskData->List = {1};
    player.ChestData = mission->RewardId;
    player.ChestData.insert(player.ChestData.end(), level->RewardId.begin(), level->RewardId.end());
    const std::vector<int> chest = player.ChestData;
    ASSERT_GE(chest.size(), 3u);
    Start(player);
    Run("open CheckerboardPanel\nwait 1.5");

    const std::string button = std::string(kStrip) + "/Chest/ChestBtn";
    // A multiset, since the same item may be on the board more than once and each copy has to
    // count.
    std::multiset<int> board = {1011, 1021};
    // Here left is the chest's size before the tap: with 3 entries, chest[2] comes out and the
    // first two must remain in the save.
    for (size_t left = chest.size(); left > 0; --left) {
        SCOPED_TRACE(left);
        Run("tap " + button + "\nwait 1");
        const game::PlayerData saved = Saved();
        board.insert(chest[left - 1]);  // the last entry comes out first
        EXPECT_EQ(saved.ChestData, std::vector<int>(chest.begin(), chest.begin() + static_cast<long>(left - 1)));
        std::multiset<int> items;
        for (const auto& piece : saved.PieceDataList) items.insert(piece.ItemId);
        EXPECT_EQ(items, board) << "one item more on the board per tap";
    }
    EXPECT_NE(Run(std::string("print ") + kStrip + "/Chest").find("Chest active=0"), std::string::npos)
        << "an empty chest hides";
}

TEST_F(OrdersScenarioTest, RandomOrdersJoinOnlyAfterTheLongPause) {
    // A last completion 9000 seconds ago must add nothing, while one 20000 seconds ago must add an
    // order, so the limit is held between those two values.
    for (const bool longPause : {false, true}) {
        SCOPED_TRACE(longPause);
        game::PlayerData player = Returning(1, {});
        player.TaskData->List = {0};
        player.TaskData->Complete = {0};
        Start(player);
        // The game clock follows the server's, known once the game runs.
        game::PlayerDataManager::playerData().CompleteTaskTime = game::NetworkMgr::GetTime() - (longPause ? 20000 : 9000);
        Run("open CheckerboardPanel\nwait 1.5");
        const auto list = Saved().TaskData->List;
        // Random orders are recognised by their ids, 8001 to 8999.
        const bool inserted = std::any_of(list.begin(), list.end(), [](int id) { return id > 8000 && id < 9000; });
        EXPECT_EQ(inserted, longPause);
        EXPECT_EQ(CardIds().size(), list.size());
        // The same teardown as in a restart, but the next pass starts from its own save.
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
    }
}

TEST_F(OrdersScenarioTest, TheDailyLimitedOrderComesOnDayNNotOnNPlusOneAndAgainOnNPlusTwo) {
    game::PlayerData player = Returning(5, {});
    player.TaskData->List = {0};
    Start(player);
    // Whole days since the epoch, taken before the clock is moved so that later checks can count
    // from it.
    const int day = game::NetworkMgr::GetTime() / 86400;
    auto limitedOpen = [this] {
        const auto list = Saved().TaskData->List;
        return std::count_if(list.begin(), list.end(), [](int id) { return id >= 600000; });
    };
    // The board is never opened in this case; the draw has to happen in the town.
    Run("wait 1.5");
    EXPECT_EQ(Saved().TaskLimitedData->LimitedDay, day);
    EXPECT_EQ(limitedOpen(), 1);
    Run("clock +86400\nwait 2");
    EXPECT_EQ(Saved().TaskLimitedData->LimitedDay, day) << "no draw on the next day";
    Run("clock +86400\nwait 2");
    EXPECT_EQ(Saved().TaskLimitedData->LimitedDay, day + 2);
    EXPECT_EQ(limitedOpen(), 1) << "replaced, not doubled";
    // Both draws stay recorded here, although only the newer order is still open.
    EXPECT_EQ(Saved().TaskLimitedData->TaskList.size(), 2u);
}

}  // namespace
