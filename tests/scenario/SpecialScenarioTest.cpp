#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "board/SpecialTaskItem.h"
#include "board/TaskMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Scenes.h"
#include "game/GameMgr.h"
#include "hud/Interface.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

class SpecialScenarioTest : public testing_support::GameTest {
protected:
    void BootToTown() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        ASSERT_TRUE(RunUntil(&testing_support::StoryOver, 30));
    }
    void Run(const std::string& steps) {
        std::ostringstream out;
        app::ScriptRunner runner(host_->loop(), out);
        std::istringstream script(steps);
        const auto outcome = runner.Run(script);
        ASSERT_TRUE(outcome.ok) << outcome.message << "\n" << out.str();
    }
    static game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }
};

// A new game's first board holds the first row's trigger: the order is offered, started and
// set running on the strip.
TEST_F(SpecialScenarioTest, TheFirstBoardOffersTheFirstRowAndLetsGoStartsIt) {
    PutSave(R"({"SettingData": {"Plot": false, "Guide": false}, "OperateData": {"firstCanvas": false, "firstCheckerboard": false}})");
    BootToTown();
    Run("open CheckerboardPanel\nwait 1.5\n");
    const game::SpecialTaskData& special = game::RecordOf(Player().SpecialTaskData);
    EXPECT_EQ(special.Id, 800001);
    EXPECT_EQ(special.Status, game::SpecialTaskStatus::Start);
    const game::Interface* hud = game::Interface::getInstance();
    ASSERT_NE(hud, nullptr);
    EXPECT_TRUE(hud->SpecialBtn->activeSelf());
    Run("open SpecialPanel\nwait 0.5\ntap GameCanvas/panelParent/SpecialPanel/bg/StartObj/StartBtn\nwait 0.5\n"
        "tap GameCanvas/panelParent/SpecialPanel/bg/TaskObj/LetBtn\nwait 1.5\n");
    EXPECT_EQ(special.Status, game::SpecialTaskStatus::Ing);
    const auto& complete = game::RecordOf(Player().TaskData).Complete;
    EXPECT_EQ(std::count(complete.begin(), complete.end(), 800001), 1);
    EXPECT_FALSE(hud->SpecialBtn->activeSelf());
    const game::TaskMgr* strip = game::TaskMgr::Find();
    ASSERT_NE(strip, nullptr);
    EXPECT_NE(strip->SpecialCard(), nullptr);
}

// A reward saved as waiting opens the completion panel at start; closing it pays, and the
// order's chains leave the saved board and the backpack while the board is closed.
TEST_F(SpecialScenarioTest, ASavedRewardOpensAtStartAndClosingPaysAndClearsTheChains) {
    PutSave(R"({"SettingData": {"Plot": false}, "Energy": 100,
                "OperateData": {"firstGame": false, "firstCanvas": false},
                "TaskData": {"Complete": [0, 800001, 800002, 800003, 800004], "List": [0]},
                "SpecialTaskData": {"Status": 3, "Id": 800004},
                "PieceDataList": [{"Index": 8, "ItemId": 1201}, {"Index": 9, "ItemId": 1202, "Status": 1},
                                  {"Index": 10, "ItemId": 1011}],
                "KnapsackData": {"List": [{"Index": 3, "ItemId": 1202}], "Additional": 0, "Count": 5}})");
    BootToTown();
    ASSERT_TRUE(RunUntil([] { return game::GameMgr::getInstance()->canvasMgr->IsPanelActive("SpecialCompletePanel"); }, 10));
    // The player taps the close once the panel has opened, not in its opening frame.
    Run("settle\nwait 0.5\ntap GameCanvas/panelParent/SpecialCompletePanel/bg/CloseBtn\nwait 2\nsave " + (dir_ / "data" / "save.json").string() + "\n");
    const auto saved = game::PlayerData::Parse(ReadDataFile("save.json"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Energy, 130);
    EXPECT_EQ(saved->SpecialTaskData->Id, 0);
    std::vector<std::pair<int, int>> board;
    for (const auto& piece : saved->PieceDataList) board.emplace_back(piece.Index, piece.ItemId);
    std::sort(board.begin(), board.end());
    EXPECT_EQ(board, (std::vector<std::pair<int, int>>{{8, 100}, {9, 1202}, {10, 1011}}))
        << "a closed board keeps what is not Normal until the next start";
    ASSERT_EQ(saved->KnapsackData->List.size(), 1u);
    EXPECT_EQ(saved->KnapsackData->List[0].ItemId, 100);
    const auto& skins = saved->BuildList;
    EXPECT_TRUE(std::any_of(skins.begin(), skins.end(), [](const auto& b) { return b.ItemId == 6003; }));
}

}  // namespace
