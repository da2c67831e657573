/*
 * Four tests play a town game on a prepared save and check how the Anna ladder pays its rows,
 * opens its tutorial and shows its bats. Climber() builds the save, StartInTown starts the game on
 * it, and the scripts given to Run tap, open and close panels. Payments are checked on what
 * Saved() returns, so they cover the kept record as well as the panels. Changes to the save or to
 * the served schedule have to come before StartInTown. The two board tests create pieces directly
 * on the open CheckerboardPanel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/Activity.h"
#include "core/MergeItemInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/AnnaData.h"
#include "core/data/PlayerData.h"
#include "core/data/UserOperateData.h"
#include "engine/Node.h"
#include "events/races/anna/AnnaEvent.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"

namespace {

// The shipped ladder's first four rows: 50 gold at 20 points, 20 energy at 50, 10 diamonds and
// 60 gold at 90, the schedule's own item at 140.
constexpr int kFourthRow = 140;

// The save has 150 points, past all four rows, with row 0 already in GetList, so rows 1, 2 and 3
// are still owed. The payment checks add to the 500 gold and 50 diamonds set here.
game::PlayerData Climber() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 5;
    player.Gold = 500;
    player.Diamond = 50;
    player.MissionData->MissionId = 6001;
    game::AnnaData& anna = *player.AnnaData;
    anna.Code = "1010_1";
    anna.IsStart = false;
    anna.IsGuide = false;
    anna.Count = kFourthRow + 10;
    anna.GetList = {0};  // the first row was claimed while the ladder ran
    return player;
}

class AnnaScenarioTest : public testing_support::GameTest {};

TEST_F(AnnaScenarioTest, TheHudButtonOpensTheLadderWhoseReachedRowIsClaimedOnce) {
    game::PlayerData player = Climber();
    // 25 points lie between the first row's 20 and the second's 50, so just one row can be
    // claimed. Clearing GetList undoes the claim that Climber() records.
    player.AnnaData->Count = 25;  // the first row reached
    player.AnnaData->GetList.clear();
    ASSERT_TRUE(StartInTown(player));
    const std::string button = EventButtonPath(Id(game::Activity::Anna));
    ASSERT_FALSE(button.empty()) << "the ladder runs, so its button shows";
    Run("tap " + button + "\nwait 1.5");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(mgr->IsPanelActive("AnnaPanel"));
    Run("tap GameCanvas/panelParent/AnnaPanel/bg/View/Content/Item/btn\nwait 1");
    EXPECT_TRUE(mgr->IsPanelActive("GetPiecePanel")) << "the row's reward shows";
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.AnnaData->GetList, (std::vector<int>{0}));
    EXPECT_EQ(saved.Gold, 500 + 50);
}

// After the end the ladder shows once; its close pays the reached rows not yet claimed, each
// recorded, and later closes pay nothing.
TEST_F(AnnaScenarioTest, TheEndPanelsFirstClosePaysTheUnclaimedRowsOnceAndLaterClosesNothing) {
    KeepActivities({Id(game::Activity::Anna)});
    ServeActivity(Id(game::Activity::Anna), [](nlohmann::json& entry) {
        // The ladder ran for a day and ended a minute ago. The second field of activity_param
        // equals the save's Code, and the third names the item that the fourth row pays.
        entry["start_time"] = "now-86400";
        entry["end_time"] = "now-60";
        entry["activity_param"] = "3,1010_1,101_1";
    });
    ASSERT_TRUE(StartInTown(Climber()));
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    // The panel may have come up during the start or may still be on its way, so either counts.
    // For the same reason the close below runs only if the panel is still open.
    ASSERT_TRUE(ShowedAtStart("AnnaPanel") || RunUntil([mgr] { return mgr->IsPanelActive("AnnaPanel"); }, 10))
        << "the end shows the ladder";
    if (mgr->IsPanelActive("AnnaPanel")) Run("close AnnaPanel");
    Run("wait 1");
    const game::PlayerData paid = Saved();
    EXPECT_EQ(paid.AnnaData->GetList, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_FALSE(paid.AnnaData->IsEnd);
    // Only the third row adds gold here, 500 + 60 = 560. Row 0's 50 must not come again, since its
    // index was in GetList before the close.
    EXPECT_EQ(paid.Gold, 500 + 60);
    EXPECT_EQ(paid.Diamond, 50 + 10);
    EXPECT_EQ(std::count(paid.ChestData.begin(), paid.ChestData.end(), 101), 1) << "the Network row pays the schedule's item";

    // All four indexes are in GetList by now, so a second open and close must leave the totals
    // where the first payment put them.
    Run("open AnnaPanel\nwait 1\nclose AnnaPanel\nwait 1");
    const game::PlayerData again = Saved();
    EXPECT_EQ(again.Gold, 500 + 60);
    EXPECT_EQ(again.Diamond, 50 + 10);
    EXPECT_EQ(std::count(again.ChestData.begin(), again.ChestData.end(), 101), 1);
}

// The first bat the player ever sees opens its tutorial line just below the piece, once.
TEST_F(AnnaScenarioTest, TheFirstBatEverOpensItsTutorialBelowThePieceOnce) {
    game::PlayerData player = Climber();
    game::RecordOf(player.OperateData).firstBat = true;
    ASSERT_TRUE(StartInTown(player));
    Run("open CheckerboardPanel\nwait 1");
    game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_NE(board, nullptr);
    game::MergeItemInfoExcelItem batty;  // an item that always carries a bat
    batty.ItemBat = 1;
    // MergeInfo is replaced before Mark runs, so that Mark sees the item with ItemBat set. A
    // failed creation is reported with EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value, and the cast gives both returns the same type.
    const auto marked = [&](int cell) {
        game::PieceData info;
        info.ItemId = 1001;
        game::Piece* piece = board->CreatePiece(info, cell, false, false, -1);
        EXPECT_NE(piece, nullptr);
        if (!piece) return static_cast<game::Piece*>(nullptr);
        piece->MergeInfo = &batty;
        game::AnnaEvent::Mark(*piece);
        return piece;
    };
    game::Piece* first = marked(60);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Data.Additional, game::AdditionalType::Bat);
    ASSERT_TRUE(mgr->GuidePanelStatus());
    const game::GuideItemConfigs& row = mgr->GuideData.List[game::AnnaEvent::kFirstBatGuide];
    EXPECT_EQ(mgr->GetGuidePanel()->Data->Index, game::AnnaEvent::kFirstBatGuide);
    // The piece's world position is converted into PanelParent's space, the one in which
    // TalkPosition is compared.
    const float pieceY = mgr->PanelParent->InverseTransformPoint(first->node()->position()).y;
    EXPECT_FLOAT_EQ(row.TalkPosition.y, pieceY - game::AnnaEvent::kTalkBelow);
    EXPECT_FALSE(game::RecordOf(game::Player().OperateData).firstBat);
    // Without this close, the status check after the second bat would still see the first
    // tutorial.
    mgr->CloseGuidePanel();
    marked(61);
    EXPECT_FALSE(mgr->GuidePanelStatus()) << "only the first bat ever";
}

// The board's clean-up at the ladder's end shows the bats on their pieces only while its button
// shows, and never on a piece without one.
TEST_F(AnnaScenarioTest, TheBatsShowOnTheirPiecesOnlyWhileTheLaddersButtonShows) {
    ASSERT_TRUE(StartInTown(Climber()));
    Run("open CheckerboardPanel\nwait 1");
    game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
    ASSERT_NE(board, nullptr);
    game::Piece* pieces[2] = {};
    for (int i = 0; i < 2; ++i) {
        game::PieceData info;
        info.ItemId = 1001;
        // Piece 0 carries a bat and piece 1 does not, yet both must own a Bat node, so a hidden
        // bat is checked on a node that exists.
        info.Additional = i == 0 ? game::AdditionalType::Bat : game::AdditionalType::None;
        pieces[i] = board->CreatePiece(info, 60 + i, false, false, -1);
        ASSERT_TRUE(pieces[i] && pieces[i]->Bat) << i;
    }
    game::Interface* hud = game::Interface::getInstance();
    engine::Node* button = hud ? hud->eventButtons().Button(Id(game::Activity::Anna)) : nullptr;
    ASSERT_NE(button, nullptr);
    for (const bool shown : {true, false}) {
        button->SetActive(shown);
        // Both bats start in the opposite state, so the clean-up has to act. With the button shown
        // they start hidden and only piece 0's may come on; with it hidden they start visible and
        // both must go off.
        for (game::Piece* piece : pieces) piece->Bat->SetActive(!shown);
        board->AnnaActiveityFinish();
        EXPECT_EQ(pieces[0]->Bat->activeSelf(), shown) << "button shown " << shown;
        EXPECT_FALSE(pieces[1]->Bat->activeSelf()) << "button shown " << shown;
    }
}

}  // namespace
