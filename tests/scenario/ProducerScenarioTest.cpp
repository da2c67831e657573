#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/ScriptRunner.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "game/Game.h"
#include "core/data/PlayerData.h"
#include "engine/Scenes.h"
#include "net/NetworkMgr.h"
#include "roadplayer/StartingSave.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"

namespace {

using game::PieceState;

constexpr int kProducer = 1003;  // one charge left, then 10 minutes of cool-down
constexpr int kProducerCell = 24;
constexpr const char* kBar = "GameCanvas/BottomPanelParent/CheckerboardPanel/bg/BtnParent/";

game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }

// The whole game from a save whose tutorial is done, played through the runner's steps.
class ProducerScenarioTest : public testing_support::GameTest {
protected:
    struct Cell {
        int index;
        int itemId;
        int count = 0;
    };

    void Start(const std::vector<Cell>& cells, int energy) {
        game::PlayerData save;
        roadplayer::ClearOperateFlags(save);
        game::RecordOf(save.MissionData).MissionId = 6001;
        game::RecordOf(save.TaskData).List = {0};
        game::RecordOf(save.TaskData).Complete = {0};
        for (const Cell& c : cells) {
            game::PieceData piece;
            piece.Index = c.index;
            piece.ItemId = c.itemId;
            save.PieceDataList.push_back(piece);
        }
        const auto file = dir_ / "start.json";
        std::ofstream(file) << save.ToString();
        puts_ = {{"save_player_data", file.string()}};
        Launch();
        Run("open CheckerboardPanel\nwait 1.5\n");
        // Energy and charges come back from times on the game clock, which is only known now;
        // from here on nothing comes back while the test runs.
        const int now = game::NetworkMgr::GetTime();
        Player().Energy = energy;
        Player().EnergyRecoveryTime = now;
        for (const Cell& c : cells)
            if (game::Piece* piece = At(c.index); piece && c.count > 0) {
                piece->Data.Count = c.count;
                piece->Data.OutputTime = now;
            }
    }
    void Launch() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        RunFor(0.5);
    }
    // A quit and a new start on the same data folder; the save given at first is not put again.
    void Restart() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Launch();
        Run("open CheckerboardPanel\nwait 1.5\n");
    }
    std::string Run(const std::string& steps) {
        std::ostringstream out;
        app::ScriptRunner runner(host_->loop(), out);
        std::istringstream script(steps);
        const auto outcome = runner.Run(script);
        EXPECT_TRUE(outcome.ok) << outcome.message << "\n" << out.str();
        return out.str();
    }
    static game::Piece* At(int cell) {
        game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
        return board ? board->Pieces.Find(cell) : nullptr;
    }
    static int Count() {
        game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
        return board ? board->Pieces.Count() : -1;
    }
    // Selects the cell, then taps it again: the second tap is the piece's action.
    std::string Use(int cell) {
        const std::string tap = "tap cell " + std::to_string(cell) + "\nwait 0.5\n";
        return Run(tap + tap + "wait 1\nboard\n");
    }
};

TEST_F(ProducerScenarioTest, ATapSpendsOneEnergyAndPlacesTheOutputOnTheNearestFreeCell) {
    Start({{kProducerCell, kProducer, 5}, {23, 1011}}, 1);
    const std::string board = Use(kProducerCell);
    EXPECT_EQ(Player().Energy, 0);
    ASSERT_NE(At(17), nullptr) << board;  // 23 is taken; of the cells as near, the first in cell order
    EXPECT_TRUE(At(17)->Data.ItemId == 1011 || At(17)->Data.ItemId == 1021);
    EXPECT_EQ(At(kProducerCell)->Data.Count, 4);
    EXPECT_EQ(Count(), 3);

    Run("tap cell 24\nwait 1\n");  // still selected; no energy left
    EXPECT_EQ(Count(), 3);
    EXPECT_EQ(At(kProducerCell)->Data.Count, 4);
    EXPECT_EQ(Player().Energy, 0);
}

TEST_F(ProducerScenarioTest, ASpentProducerCoolsDownOnTheGameClock) {
    Start({{kProducerCell, kProducer, 1}}, 10);
    Use(kProducerCell);
    game::Piece* producer = At(kProducerCell);
    ASSERT_NE(producer, nullptr);
    ASSERT_EQ(producer->Data.Status, PieceState::Burial);
    EXPECT_EQ(producer->Data.Count, 20);
    Run("clock +540\nwait 1\n");
    EXPECT_EQ(At(kProducerCell)->Data.Status, PieceState::Burial);
    Run("clock +61\nwait 1\n");
    EXPECT_EQ(At(kProducerCell)->Data.Status, PieceState::Normal);
    const int before = Count();
    Run("tap cell 24\nwait 1\n");
    EXPECT_EQ(Count(), before + 1) << "usable again";
}

// A day with the phone asleep is a day of game time: the re-base at the resume keeps it.
TEST_F(ProducerScenarioTest, ADayAwayWithTheAppPausedEndsTheCoolDownAndRenewsTheDay) {
    Start({{kProducerCell, kProducer, 1}}, 10);
    Use(kProducerCell);
    ASSERT_EQ(At(kProducerCell)->Data.Status, PieceState::Burial);
    const int day = game::NetworkMgr::GetTime() / 86400;
    ASSERT_EQ(Player().RefreshTime / 86400, day);
    Run("pause\nclock +86400\nresume\nwait 1\n");
    EXPECT_EQ(At(kProducerCell)->Data.Status, PieceState::Normal);
    EXPECT_EQ(game::NetworkMgr::GetTime() / 86400, day + 1);
    EXPECT_EQ(Player().RefreshTime / 86400, day + 1) << "the daily reset ran";
}

TEST_F(ProducerScenarioTest, ACoolDownIsOverAfterAQuitAndARestartWithTheClockMovedOn) {
    Start({{kProducerCell, kProducer, 1}}, 10);
    Use(kProducerCell);
    ASSERT_EQ(At(kProducerCell)->Data.Status, PieceState::Burial);
    Run("pause\nresume\nwait 0.5\n");
    Restart();
    ASSERT_NE(At(kProducerCell), nullptr);
    EXPECT_EQ(At(kProducerCell)->Data.Status, PieceState::Burial) << "no time has passed";

    server_.SetClockOffset(601);
    Restart();
    ASSERT_NE(At(kProducerCell), nullptr);
    EXPECT_EQ(At(kProducerCell)->Data.Status, PieceState::Normal);
    EXPECT_EQ(At(kProducerCell)->Data.Count, 20);
}

TEST_F(ProducerScenarioTest, ASalePaysItsCoinsAndUndoTakesThemBackOnce) {
    Start({{10, 1013}}, 5);
    Player().Gold = 0;
    Run(std::string("tap cell 10\nwait 0.5\ntap ") + kBar + "SellBtn\nwait 1\n");
    EXPECT_EQ(Player().Gold, 9);
    EXPECT_EQ(At(10), nullptr);
    const std::string after = Run(std::string("tap ") + kBar + "RevokeBtn\nwait 1\nprint " + kBar + "RevokeBtn\n");
    EXPECT_EQ(Player().Gold, 0);
    ASSERT_NE(At(10), nullptr);
    EXPECT_EQ(At(10)->Data.ItemId, 1013);
    EXPECT_NE(after.find("RevokeBtn active=0"), std::string::npos) << "nothing left to undo: " << after;

    Run("pause\nsave " + (dir_ / "save.json").string() + "\nresume\n");
    std::ifstream in(dir_ / "save.json");
    const auto saved = game::PlayerData::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Gold, 0);
    ASSERT_EQ(saved->PieceDataList.size(), 1u);
    EXPECT_EQ(saved->PieceDataList[0].ItemId, 1013);
}

}  // namespace
