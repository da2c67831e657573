/*
 * Drives the director through start, pause and quit, and checks what that does to the player
 * record, the stored save and the callbacks. SetUp prepares the preferences, a small asset folder
 * and a stage table; LaterSave swaps in a record whose first game is over, and Director places the
 * node under test. A test starts the director either by running a frame or by calling Init, then
 * reads events_ and reports_. The player record, the resource root and the clock offset are shared
 * by the whole process, so they are set or put back around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/ConfigMgr.h"
#include "core/GameDataMgr.h"
#include "game/Game.h"
#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "net/NetworkMgr.h"
#include "support/EngineTest.h"
#include "ui/CanvasMgr.h"

namespace {

using game::GameMgr;
using game::PlayerDataManager;

// Directors made here hold a raw pointer to tables_ and callbacks that capture the fixture, so
// they must not run once it is gone.
class GameMgrTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs on preferences
        // that did not open.
        ASSERT_TRUE(engine::Prefs::Open(dataDir()));
        PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
        // UtilTools is one shared instance: an offset left by an earlier test would shift the time
        // this one reads.
        game::UtilTools::getInstance().OffSetSeverLocalTime = 0;
        assets_ = dataDir() / "assets";
        std::filesystem::create_directories(assets_ / "configs");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything reads it.
        std::ofstream(assets_ / "configs" / "initScene.json")
            << R"({"list":[{"Index":3,"ItemId":1001,"Status":3,"BoxIndex":2},{"Index":10,"ItemId":2001,"Status":0,"BoxIndex":1}]})";
        engine::Resources::SetRoot(assets_);
        // Ids are left at their default, so a row is told apart only by its place: level 5 sits at
        // index 4 and pays 50 and 51.
        for (int level = 1; level <= 40; ++level) {
            game::GameStageInfoExcelItem row;
            row.Compensation = {level * 10, level * 10 + 1};
            tables_.GameStageInfoExcelData.items.push_back(row);
        }
    }
    void TearDown() override {
        // The root is global, so later tests would otherwise look for assets in this test's
        // folder.
        engine::Resources::SetRoot(MG_ASSET_DIR);
        PlayerDataManager::Reset();
        engine::Prefs::Close();
        game::UtilTools::getInstance().OffSetSeverLocalTime = 0;
        EngineTest::TearDown();
    }

    // A director as the scene places it, reporting to the test instead of the server.
    GameMgr* Director() {
        auto* director = engine::Node::Create("GameMgr")->AddComponent<GameMgr>();
        // The director starts in the first frame that runs, so the tables and callbacks have to be
        // in place before then.
        director->gameDataMgr = &tables_;
        director->reportPresence = [this](int online, int status, int time) { reports_.emplace_back(online, status, time); };
        director->missionPlotBegin = [this](int id) { events_.push_back("plot " + std::to_string(id)); };
        return director;
    }
    // A later start of a save.
    static game::PlayerData& LaterSave() {
        // Replaces the whole record, so a reference taken from playerData() earlier does not refer
        // to the new one. Other one-time flags keep their starting value; a test clears those
        // whose effect it does not want.
        PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
        auto& player = PlayerDataManager::playerData();
        player.OperateData->firstGame = false;
        return player;
    }

    std::filesystem::path assets_;
    game::GameDataMgr tables_;
    // Presence reports as online, status and time, in the order they were made.
    std::vector<std::tuple<int, int, int>> reports_;
    // Panels and plots write to the same list, so a comparison checks their order as well as their
    // content.
    std::vector<std::string> events_;
};

TEST_F(GameMgrTest, AFirstGameIsSetUpBeforeThePanelsAndEndsInTheIntroPlot) {
    GameMgr* director = Director();
    auto* canvas = engine::Node::Create("GameCanvas")->AddComponent<game::CanvasMgr>();
    game::CanvasMgr::Hooks hooks;
    // Notes the mission id at the moment the panels refresh. Reading it after the start could not
    // show that the record was set up first.
    hooks.refreshInit = [this](int64_t) {
        const auto& player = PlayerDataManager::playerData();
        events_.push_back("panels, mission " + std::to_string(player.MissionData->MissionId));
    };
    canvas->SetHooks(hooks);
    director->canvasMgr = canvas;
    RunFrames(1);  // the director starts

    EXPECT_EQ(events_, (std::vector<std::string>{"panels, mission 6001", "plot 6000"}));
    const auto& player = PlayerDataManager::playerData();
    ASSERT_EQ(player.PieceDataList.size(), 2u);
    EXPECT_EQ(player.PieceDataList[0].Index, 3);
    EXPECT_EQ(player.PieceDataList[0].ItemId, 1001);
    EXPECT_EQ(player.PieceDataList[0].BoxIndex, 2);
    // The number 3 under Status in initScene.json is read as Boxed.
    EXPECT_EQ(player.PieceDataList[0].Status, game::PieceState::Boxed);
    EXPECT_EQ(player.TaskData->List, std::vector<int>{0});
    EXPECT_EQ(player.TaskData->Complete, std::vector<int>{0});
    // The pay time is the start of a day, counted in seconds: at time 200000 it would be 172800,
    // which is 27200 seconds ago. The next check keeps it from being an older day.
    EXPECT_EQ(player.StoreData->PayTime % 86400, 0);
    EXPECT_LE(game::NetworkMgr::GetTime() - player.StoreData->PayTime, 86400);
    EXPECT_EQ(player.MissionData->MissionId, 6001);
    EXPECT_EQ(player.SettingData->Name, "Clerk");
    EXPECT_FALSE(player.OperateData->firstGame);
    EXPECT_FALSE(player.OperateData->compensateUser);
    EXPECT_FALSE(player.OperateData->addTask);
    EXPECT_TRUE(director->IsUpdateWholeTime);
    // Looks in the stored text, because the checks above would pass on a record that was changed
    // only in memory.
    EXPECT_NE(Stored(PlayerDataManager::savekey).find("\"MissionId\":6001"), std::string::npos);

    // A later start of the same save neither lays out the board again nor replays the intro.
    events_.clear();
    // Emptied so that a second layout would show up as new pieces.
    PlayerDataManager::playerData().PieceDataList.clear();
    director->Init();
    EXPECT_EQ(events_, (std::vector<std::string>{"panels, mission 6001", "plot 6001"}));
    EXPECT_TRUE(PlayerDataManager::playerData().PieceDataList.empty());
    EXPECT_EQ(PlayerDataManager::playerData().TaskData->List, std::vector<int>{0});
}

TEST_F(GameMgrTest, TheLevelCompensationIsPaidOnce) {
    auto& player = LaterSave();
    player.Level = 5;
    GameMgr* director = Director();
    director->Init();
    EXPECT_EQ(player.ChestData, (std::vector<int>{50, 51}));
    // A second payment would leave 50, 51, 50, 51.
    director->Init();
    EXPECT_EQ(player.ChestData, (std::vector<int>{50, 51}));
}

TEST_F(GameMgrTest, TheOrderRepairRunsOnlyAtTheFirstStartOfAnOldSave) {
    // The two levels lie on either side of the border: 24 gets the seven orders and 23 gets none.
    for (int level : {24, 23}) {
        SCOPED_TRACE(level);
        auto& player = LaterSave();
        player.Level = level;
        // The album season test leaves this flag true and sees order 200001 at level 15. Cleared
        // here, the list holds only the orders of this repair.
        player.OperateData->illustratedSeason = false;
        GameMgr* director = Director();
        director->Init();
        const std::vector<int> expected = level == 24 ? std::vector<int>{950, 951, 952, 953, 954, 955, 956} : std::vector<int>{};
        EXPECT_EQ(player.TaskData->List, expected);
        EXPECT_FALSE(player.OperateData->addTask);
        // The flag is used up even at level 23, where nothing was added, so reaching level 30
        // later must not bring the orders.
        player.Level = 30;
        director->Init();
        EXPECT_EQ(player.TaskData->List, expected);
    }
}

TEST_F(GameMgrTest, TheAlbumSeasonRepairWeighsTheLotteryAboveLevel15) {
    struct Case {
        int level;
        std::vector<int> orders;
        std::vector<int> lotteryAfter;
        size_t gifts;
    };
    game::InstallSubsystems();  // the conversion is the album's, added by its module
    // Star 45 alone gives 2 gifts; at level 15 the lottery [1, 1, 1] adds 190 stars: 11 gifts + 1.
    for (const Case& c : {Case{14, {}, {0, 0, 0}, 2}, Case{15, {200001}, {1, 1, 1}, 12}}) {
        SCOPED_TRACE(c.level);
        auto& player = LaterSave();
        player.Level = c.level;
        // With this flag cleared the chest list receives the album gifts alone, without the
        // level's compensation pair.
        player.OperateData->compensateUser = false;
        player.IllustratedData->Star = 45;
        player.IllustratedData->LotteryList = {1, 1, 1};
        Director()->Init();
        EXPECT_EQ(player.TaskData->List, c.orders);
        // Level 14 has its lottery list zeroed and gets nothing for it, while level 15 is paid for
        // the list and keeps it as it was.
        EXPECT_EQ(player.IllustratedData->LotteryList, c.lotteryAfter);
        // The round brackets matter: they make a list of that many entries, each 170, where braces
        // would list the two numbers themselves.
        EXPECT_EQ(player.ChestData, std::vector<int>(c.gifts, 170));
    }
}

TEST_F(GameMgrTest, APlayerWhoSkippedTheFirstMissionMovesOnWithFullEnergy) {
    auto& player = LaterSave();
    // The panel has been seen while the mission is still 6001, which is the state the start has to
    // move on from.
    player.OperateData->firstSeekPanel = false;
    player.Energy = 40;
    player.MissionData->MissionId = 6001;
    Director()->Init();
    EXPECT_EQ(player.MissionData->MissionId, 6002);
    EXPECT_EQ(player.MissionData->CompleteList, std::vector<int>{6001});
    EXPECT_EQ(player.Energy, 100);
    EXPECT_TRUE(events_.empty());
}

TEST_F(GameMgrTest, PausingReportsTheTimeEnergyWillBeFull) {
    auto& player = LaterSave();
    GameMgr* director = Director();
    player.Energy = 98;
    director->OnApplicationPause(true);
    EXPECT_FALSE(director->IsUpdateWholeTime);
    const int now = game::NetworkMgr::GetTime();
    ASSERT_EQ(reports_.size(), 1u);
    // At 98 energy three recovery intervals are expected, not two: 3 * 120 gives the 360 seconds
    // checked below.
    EXPECT_EQ(reports_[0], std::make_tuple(0, 1, now + 3 * game::ConfigMgr::EnergyRecoveryTime));
    EXPECT_EQ(GameMgr::GetEnergyFullTime(now), now + 360);

    reports_.clear();
    // At 100 there is no time to wait for, so a pause sends no report at all.
    player.Energy = 100;
    director->OnApplicationPause(true);
    EXPECT_TRUE(reports_.empty());
}

TEST_F(GameMgrTest, ADeviceClockMovedDuringAPauseDoesNotMoveTheGameClock) {
    LaterSave();
    GameMgr* director = Director();
    RunFrames(1);
    const int before = game::NetworkMgr::GetTime();
    director->OnApplicationPause(true);
    // Ten seconds really pass, while the wall clock also jumps by an hour. The game clock must
    // show 10 more seconds, not 3610.
    clock().Advance(10);
    clock().MoveWall(3600);
    RunFrames(1);
    director->OnApplicationPause(false);
    EXPECT_EQ(reports_.back(), std::make_tuple(1, 0, 0));
    EXPECT_FALSE(director->IsUpdateWholeTime);  // until the clock is re-based
    RunFor(0.3);
    EXPECT_TRUE(director->IsUpdateWholeTime);
    // The margin of one second covers whole-second times and the 0.3 seconds run after the pause.
    EXPECT_NEAR(game::NetworkMgr::GetTime() - before, 10, 1);
}

TEST_F(GameMgrTest, QuittingSavesOnlyWhenAskedTo) {
    LaterSave();
    GameMgr* director = Director();
    PlayerDataManager::Save();
    // One director serves both passes, so the second also shows that the choice can be changed
    // after an earlier quit call.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save);
        PlayerDataManager::playerData().Gold = save ? 2 : 1;
        director->SetIsSaveData(save);
        director->OnApplicationQuit();
        EXPECT_EQ(Stored(PlayerDataManager::savekey).find("\"Gold\":2") != std::string::npos, save);
    }
}

TEST_F(GameMgrTest, TheInstanceIsThePlacedDirectorOrANewOne) {
    GameMgr* placed = Director();
    EXPECT_EQ(GameMgr::getInstance(), placed);
    engine::Node::Destroy(placed->node());
    // A frame runs after Destroy so that the placed director is gone before the instance is asked
    // for again.
    RunFrames(1);
    GameMgr* made = GameMgr::getInstance();
    ASSERT_NE(made, nullptr);
    // Told by its name and not by its pointer, since a new object may be given the address of the
    // old one.
    EXPECT_EQ(made->node()->name(), "[GameMgr]");
}

}  // namespace
