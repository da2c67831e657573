#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/ConfigAsset.h"
#include "core/InitSceneInfo.h"
#include "core/PlayerDataManager.h"
#include "engine/Json.h"
#include "engine/Prefs.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"
#include "events/board_events/EventTaskStrip.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace board_events_test {
namespace {

namespace fs = std::filesystem;

// The whole game against a local server whose activity list switches Alice on for everyone
// with a new code ("1,1040_2").
class AliceStartScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        server_.Stop();
        const fs::path fixtures = dir_ / "fixtures";  // the shipped ones, copied by the base
        std::ifstream in(fixtures / "activities.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string list = text.str();
        const std::string from = "\"7,1040_1,1,13,9,3\"";
        const size_t at = list.find(from);
        ASSERT_NE(at, std::string::npos);
        list.replace(at, from.size(), "\"1,1040_2\"");
        std::ofstream(fixtures / "activities.json") << list;
        ASSERT_TRUE(server_.Start(0, dir_ / "server.db", fixtures));
    }

    // `flags`: more one-time flags of the save, after a comma.
    void StartWith(bool isGuide, const std::string& flags = "") {
        // Past the first mission and its hidden-object scene, whose tutorial would hold the overlay.
        PutSave(std::string(R"({"SettingData": {"Plot": false}, "MissionData": {"MissionId": 6002, "CompleteList": [6001]},)"
                            R"( "OperateData": {"firstGame": false, "firstSeekPanel": false, "firstCanvas": false)") + flags +
                R"(}, "ActivityEnergy": 80, "AliceData": {"IsGuide": )" + (isGuide ? "true" : "false") +
                R"(, "Code": "1040_1", "Count": 9}})");
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        ASSERT_TRUE(RunUntil([] { return !game::Player().AliceData->IsStart; }, 10));
    }

    static const game::CanvasMgr& Mgr() { return *game::GameMgr::getInstance()->canvasMgr; }

    // As a player: the start's pop-ups closed, the HUD's Alice button tapped (it opens the
    // exchange track), and the track's start button.
    void OpenFromHud(game::EventBoardPanel*& board) {
        StartWith(false, R"(, "alice1": false, "alice2": false, "alice3": false, "alice4": false, "alice5": false)");  // its guides seen
        CloseStartPopUps();
        const std::string button = EventButtonPath(1040);
        ASSERT_FALSE(button.empty());
        Run("tap " + button + "\nwait 2\ntap GameCanvas/panelParent/AliceExchangePanel/bg/Btn\nwait 3");
        board = game::EventBoardPanel::Find(game::BoardEventRow::Alice());
        ASSERT_TRUE(board && board->node()->activeInHierarchy());
    }
};

TEST_F(AliceStartScenarioTest, ANewCodeStartsAFreshRecordWithItsFirstBoardAndTheStartPanel) {
    const testing_support::LogCapture logs;
    StartWith(false);
    const game::AliceData& alice = *game::Player().AliceData;
    EXPECT_EQ(alice.Code, "1040_2");
    EXPECT_FALSE(alice.IsGuide);
    EXPECT_EQ(alice.Count, 0);
    const auto asset = game::LoadConfigAsset<game::InitSceneInfo>("configs/AliceInitScene");
    ASSERT_EQ(alice.PieceDataList.size(), asset.list.size());
    for (size_t i = 0; i < asset.list.size(); ++i) {
        EXPECT_EQ(alice.PieceDataList[i].Index, asset.list[i].Index);
        EXPECT_EQ(alice.PieceDataList[i].ItemId, asset.list[i].ItemId);
    }
    EXPECT_EQ(alice.TaskData->List, std::vector<int>{0});
    EXPECT_EQ(alice.TaskData->Complete, std::vector<int>{0});
    EXPECT_EQ(game::Player().ActivityEnergy, 50);
    // The start panel shows from the queue.
    EXPECT_TRUE(Mgr().bulletBoxes().Contains("AliceStartPanel") || logs.Contains("queued pop-up AliceStartPanel"));
}

TEST_F(AliceStartScenarioTest, AFirstEverEventHoldsTheQueueForItsBoardAndGuidesToTheButton) {
    StartWith(true);
    EXPECT_TRUE(Mgr().bulletBoxes().Contains("AlicePanel"));
    EXPECT_FALSE(Mgr().bulletBoxes().Contains("AliceStartPanel"));
    RunFor(0.5);
    EXPECT_TRUE(Mgr().GuideData.List[178].UpTransfrom.get() != nullptr);
}

// The first order's items lie on the first board: its ready card pays, takes them, opens the
// follow-ups and pushes its reward piece, and the save a restart reads holds all of it.
// A first-time player is led from the HUD button through the track and its preview to the
// board: each step shows its words, none closes with an error, and the start button's first
// press opens the board.
TEST_F(AliceStartScenarioTest, AFirstStartIsGuidedFromTheHudButtonThroughThePreviewToTheBoard) {
    const testing_support::LogCapture logs;
    StartWith(true);
    CloseStartPopUps();
    const std::string button = EventButtonPath(1040);
    ASSERT_FALSE(button.empty());
    const std::string talk = "print GameCanvas/TopPanelParent/GuidePanel/Talk/TalkBg/TalkText\n";
    const std::string track = "GameCanvas/panelParent/AliceExchangePanel/bg/";
    std::string shown = Run(talk + "tap " + button + "\nwait 2\n" + talk +
                            "tap GameCanvas/TopPanelParent/GuidePanel/Button\nwait 1\n" + talk + "tap " + track +
                            "PreviewBtn\nwait 2\ntap GameCanvas/panelParent/PreviewParkPanel/Btn\nwait 2\n" + talk);
    // The last step's finger stands on the start button as the opened panel shows it.
    const game::BasePanel* exchange = Mgr().GetPanel("AliceExchangePanel");
    ASSERT_NE(exchange, nullptr);
    engine::Node* start = exchange->node()->Find("bg/Btn");
    ASSERT_NE(start, nullptr);
    game::GuideItemConfigs probe;
    probe.PointAt(*start, *exchange->node());
    EXPECT_NEAR(Mgr().GuideData.List[181].FingerPosition.x, probe.FingerPosition.x, 1);
    EXPECT_NEAR(Mgr().GuideData.List[181].FingerPosition.y, probe.FingerPosition.y, 1);
    shown += Run("tap " + track + "Btn\nwait 3");
    const std::string line = "GameCanvas/TopPanelParent/GuidePanel/Talk/TalkBg/TalkText active=1 text=";
    const game::CanvasMgr& mgr = Mgr();
    std::string expected;
    for (const int step : {178, 179, 180, 181})
        expected += line + mgr.LanguageText(mgr.GuideData.List[static_cast<size_t>(step)].LanguageId) + "\n";
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(logs.Contains("has nothing to show or press"));
    const game::EventBoardPanel* board = game::EventBoardPanel::Find(game::BoardEventRow::Alice());
    EXPECT_TRUE(board && board->node()->activeInHierarchy()) << "the start button's first press opens the board";
    EXPECT_FALSE(Mgr().IsPanelActive("AliceExchangePanel"));
}

TEST_F(AliceStartScenarioTest, TheFirstOrderCompletesFromTheFirstBoardAndTheSaveHoldsIt) {
    StartWith(false);
    game::GameMgr::getInstance()->canvasMgr->ShowAlicePanel();
    game::EventBoardPanel* board = nullptr;
    ASSERT_TRUE(RunUntil([&board] {
        board = game::EventBoardPanel::Find(game::BoardEventRow::Alice());
        return board && board->node()->activeInHierarchy();
    }, 10));
    game::EventTaskStrip* strip = game::EventTaskStrip::Of(*board);
    ASSERT_NE(strip, nullptr);
    ASSERT_EQ(strip->Order(), std::vector<int>{0});
    const size_t pieces = board->Pieces.Count();
    ASSERT_TRUE(strip->OnClickedCompleteBtn(0));
    const game::AliceData& alice = *game::Player().AliceData;
    EXPECT_EQ(alice.Count, 10);  // the new code started from no coins
    EXPECT_EQ(alice.TaskData->List, (std::vector<int>{1, 2}));
    EXPECT_EQ(alice.ChestData, std::vector<int>{1952});
    EXPECT_EQ(board->Pieces.Count(), pieces - 2);
    const auto tree = engine::Json::ParseTree(engine::Prefs::GetString(game::PlayerDataManager::savekey, ""));
    ASSERT_TRUE(tree);
    const auto& saved = (*tree)["AliceData"];
    EXPECT_EQ(saved["Count"].get<int>(), 10);
    EXPECT_EQ(saved["TaskData"]["List"].dump(), "[1,2]");
    EXPECT_EQ(saved["ChestData"].dump(), "[1952]");
    EXPECT_EQ(saved["PieceDataList"].size(), pieces - 2);
    RunFor(2);
    EXPECT_EQ(strip->Order().size(), 2u) << "the follow-ups get their cards";
}

// Played as a player does through the runner: the HUD's button opens the board, a tapped
// plain piece sells for its coins, which fly to the top bar's counter; undo takes them back.
TEST_F(AliceStartScenarioTest, TheHudButtonOpensTheBoardAndASaleFliesItsCoinsToTheTopBar) {
    game::EventBoardPanel* board = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFromHud(board));
    // Nothing chosen: the default description shows once, on the details strip.
    const std::string desc = game::CanvasMgr::getInstance()->LanguageText(25);
    std::vector<std::string> showing;
    for (const engine::Text* t : board->node()->GetComponentsInChildren<engine::Text>())
        if (t->isActiveAndEnabled() && t->text() == desc) showing.push_back(t->node()->name());
    EXPECT_EQ(showing, std::vector<std::string>{"DescText"});
    EXPECT_TRUE(board->node()->Find("bg/Strip/DescRect/DescText")->activeInHierarchy());
    int cell = -1;
    for (int i = 7; i < 63 && cell < 0; ++i) {  // below the top row, which the order cards overhang
        const game::EventPiece* piece = board->Pieces.Find(i);
        if (piece && piece->MergeInfo && piece->MergeInfo->ItemCate == 2 && piece->MergeInfo->ShopCoin > 0 &&
            piece->Data.Status == game::PieceState::Normal)
            cell = i;
    }
    ASSERT_GE(cell, 0) << "the first board has a plain piece to sell";
    const int coins = board->Pieces.Find(cell)->MergeInfo->ShopCoin;
    const std::string strip = "GameCanvas/BottomPanelParent/AlicePanel/bg/Strip/BtnParent/";
    const std::string gold = "print GameCanvas/Interface/Top/Gold/GoldText\n";
    const int before = game::Player().Gold;
    const std::string shown = Run(gold + "tap cell " + std::to_string(cell) + "\nprint " + strip + "SellBtn\ntap " + strip +
                                  "SellBtn\n" + gold + "wait 2\n" + gold);
    EXPECT_EQ(game::Player().Gold, before + coins);
    const std::string counter = "GameCanvas/Interface/Top/Gold/GoldText active=1 text=";
    EXPECT_EQ(shown, counter + std::to_string(before) + "\n" + strip + "SellBtn active=1 text=+" + std::to_string(coins) +
                         "\n" + counter + std::to_string(before) + "\n" + counter + std::to_string(before + coins) + "\n")
        << "the counter moves when the coins land";
    Run("tap " + strip + "RevokeBtn\nwait 1");
    EXPECT_EQ(game::Player().Gold, before);
    EXPECT_NE(board->Pieces.Find(cell), nullptr) << "undo puts the piece back";
}

// The exchange track's preview closes the board under it (once, hidden, not left on screen),
// and the board stays closed after the preview.
TEST_F(AliceStartScenarioTest, ThePreviewFromTheBoardClosesItOnceAndItStaysClosed) {
    game::EventBoardPanel* board = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenFromHud(board));
    int closes = 0;
    auto& hooks = game::GameMgr::getInstance()->canvasMgr->hooks();
    const auto shown = hooks.sceneRoleStatus;
    hooks.sceneRoleStatus = [&closes, shown](bool on) {
        closes += on;  // the board's close brings the town back
        if (shown) shown(on);
    };
    // The track over the board, as the board's exchange button opens it.
    Run("open AliceExchangePanel\nwait 1\ntap GameCanvas/panelParent/AliceExchangePanel/bg/PreviewBtn\nwait 1");
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(board->node()->activeInHierarchy()) << "the board is not left under the preview";
    ASSERT_TRUE(Mgr().IsPanelActive("PreviewParkPanel"));
    Run("tap GameCanvas/panelParent/PreviewParkPanel/Btn\nwait 1");
    EXPECT_FALSE(Mgr().IsPanelActive("PreviewParkPanel"));
    EXPECT_FALSE(board->node()->activeInHierarchy());
    hooks.sceneRoleStatus = shown;
}

}  // namespace
}  // namespace board_events_test
