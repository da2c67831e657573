#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/monopoly/MonopolyEvent.h"
#include "events/monopoly/MonopolyPanel.h"
#include "game/MonopolyWiring.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "support/GameServices.h"
#include "ui/CanvasMgr.h"

namespace {

using game::MonopolyData;
using game::MonopolyEvent;
using game::MonopolyPanel;

// The game canvas with the top bar and the board's wiring, the event running, the tutorial seen.
class MonopolyPanelTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
        engine::Node* root = engine::Node::Create("Canvas");
        root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
        engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
        ASSERT_NE(canvas, nullptr);
        mgr_ = canvas->AddComponent<game::CanvasMgr>();
        engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
        hud_ = bar->AddComponent<game::Interface>();
        hud_->SetCanvasMgr(mgr_);
        game::MonopolyWiring::Connect(*mgr_);
        hud_->MonopolyStage = game::ActivityStage::Ing;
        Data().IsGuide = false;
        RunFrames(1);
    }
    void TearDown() override {
        testing_support::ResetEngine();
        game::PlayerDataManager::Reset();
        engine::Prefs::Close();
        EngineTest::TearDown();
    }

    static MonopolyData& Data() { return game::RecordOf(game::Player().MonopolyData); }
    MonopolyPanel* Open() {
        mgr_->ShowMonopolyPanel();
        RunFrames(30);
        return MonopolyEvent::ShowingPanel(*mgr_);
    }
    static nlohmann::json SavedRecord() {
        return nlohmann::json::parse(Stored("save_player_data")).at("MonopolyData");
    }

    game::CanvasMgr* mgr_ = nullptr;
    game::Interface* hud_ = nullptr;
};

TEST_F(MonopolyPanelTest, OrdersPayDiceOnlyWhileTheEventRuns) {
    const int before = Data().Sieve;
    game::UtilTools::getInstance().eventFeeds.UpdateMonopolyData(0 + 1);
    EXPECT_EQ(Data().Sieve, before + 1);
    hud_->MonopolyStage = game::ActivityStage::None;
    game::UtilTools::getInstance().eventFeeds.UpdateMonopolyData(0 + 1);
    EXPECT_EQ(Data().Sieve, before + 1);
}

TEST_F(MonopolyPanelTest, ThePendingCheckQueuesTheBoardOncePerEdition) {
    MonopolyEvent::CheckMonopoly(*mgr_);
    EXPECT_TRUE(mgr_->bulletBoxes().Contains(MonopolyEvent::kPanel));
    EXPECT_FALSE(Data().IsStart);
    RunFrames(30);
    ASSERT_NE(MonopolyEvent::ShowingPanel(*mgr_), nullptr);
    MonopolyEvent::ShowingPanel(*mgr_)->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_FALSE(mgr_->bulletBoxes().Contains(MonopolyEvent::kPanel));
    MonopolyEvent::CheckMonopoly(*mgr_);
    EXPECT_FALSE(mgr_->bulletBoxes().Contains(MonopolyEvent::kPanel));
}

TEST_F(MonopolyPanelTest, APanelOverTheBoardHidesTheRoleUntilItCloses) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->Role->activeSelf());
    mgr_->ShowGetPiecePanel({game::CommodityItem{game::CommodityType::Gold, 0, 1}}, nullptr, 18);
    RunFrames(2);
    EXPECT_FALSE(board->Role->activeSelf());
    mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    RunFrames(60);
    EXPECT_TRUE(board->Role->activeSelf());
}

TEST_F(MonopolyPanelTest, ARollFromCell22EndsOnCell3AndIsSavedBeforeTheRoleMoves) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    Data().Grid = 22;
    Data().Mul = 2;
    Data().Sieve = 4;
    board->Roll(5);
    EXPECT_EQ(Data().Sieve, 2);
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(2.5);  // the die and its second
    EXPECT_EQ(SavedRecord().at("Grid"), 3);
    EXPECT_EQ(SavedRecord().at("Snow"), 10);
    RunFor(4);
    EXPECT_EQ(Data().Grid, 3);
    EXPECT_EQ(board->DiceText->text(), "x2");
}

TEST_F(MonopolyPanelTest, TooFewDiceForTheMultiplierSpendNothing) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    Data().Sieve = 1;
    Data().Mul = 2;
    board->Roll(3);
    EXPECT_EQ(Data().Sieve, 1);
    EXPECT_EQ(Data().Grid, 1);
}

TEST_F(MonopolyPanelTest, AFlightOfTwelveFliesFiveAndCallsBackOnce) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    int arrivals = 0, finished = 0;
    EXPECT_EQ(board->cells().RewardAnimation({0, 0, 0}, {100, 100, 0}, "icon/dice_icon", 1, 12, [&] { ++arrivals; },
                                             [&] { ++finished; }),
              5);
    EXPECT_EQ(board->cells().RewardAnimation({0, 0, 0}, {100, 100, 0}, "icon/dice_icon", 1, 0, [&] { ++arrivals; },
                                             [&] { ++finished; }),
              0);
    RunFor(2);
    EXPECT_EQ(arrivals, 5);
    EXPECT_EQ(finished, 1);
}

TEST_F(MonopolyPanelTest, ADiceCellShowsTheDieAndItsCountOnTheSecondTile) {
    MonopolyPanel* board = Open();
    ASSERT_NE(board, nullptr);
    // Cell 16 of the shipped first stage pays three dice.
    engine::Node* cell = board->GridCell(16);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->Find("icon/type")->activeSelf());
    EXPECT_FALSE(cell->Find("item")->activeSelf());
    EXPECT_EQ(cell->Find("icon")->GetComponent<engine::Image>()->sprite(), "icon/monopoly_grid_2");
    EXPECT_EQ(cell->Find("icon/type/count")->GetComponent<engine::Image>()->sprite(), "icon/dice_icon_3");
}

}  // namespace
