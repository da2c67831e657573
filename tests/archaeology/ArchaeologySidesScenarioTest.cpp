/*
 * Plays the event in the booted game, from the saved player through the start pop-up, the board,
 * the offers and the order strip to the end payout. Each test prepares a save, boots, and then
 * acts through scripted taps, pointer events or direct handler calls. Game time passes only while
 * the test runs it, so every action is followed by a wait before the checks. The end tests use a
 * fixture of their own that serves the event as already over.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/archaeology/ArchaeologyRewardPanel.h"
#include "events/archaeology/ArchaeologyTaskItem.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "game/Game.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

constexpr int kActivity = 1041;
constexpr int kCoin = 100;

// The local server runs only the dig-down event, in its edition "1041_2".
class ArchaeologySidesScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KeepActivities({kActivity});
    }
    static game::ArchaeologyData& Data() { return game::RecordOf(game::Player().ArchaeologyData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // A player's tap that acts: the first one on a piece selects it.
    void Dig(int cell) {
        // Looked up on each call; a board that was never opened fails here.
        auto* board = dynamic_cast<game::ArchaeologyPanel*>(Mgr()->GetPanel("ArchaeologyPanel"));
        ASSERT_NE(board, nullptr);
        // A piece that is already selected needs one tap, another one needs two. A fixed two taps
        // would dig twice on a selected brick.
        for (int taps = board->Board().ChooseIndex == cell ? 1 : 2; taps > 0; --taps) {
            // Found anew for each tap, so no pointer is kept across a tap that may change the
            // board.
            game::PassPiece* piece = board->Board().Pieces().Find(cell);
            ASSERT_NE(piece, nullptr) << cell;
            engine::PointerEvent e;
            piece->OnPointerDown(e);
            piece->OnPointerUp(e);
        }
        // Lets the dig and any panel it opens finish before the caller looks.
        RunFor(1);
    }
    // A brick of the middle rows that takes a dig now.
    static int DiggableBrick() {
        // Cells 18 to 29 are the fourth and fifth rows of the board. A boxed brick is passed over
        // as it is still locked. The last match in list order wins, and -1 means there is none.
        int found = -1;
        for (const game::PieceData& piece : Data().List)
            if (piece.ItemId == 170 && piece.Status == game::PieceState::Normal && piece.Index >= 18 && piece.Index < 30)
                found = piece.Index;
        return found;
    }
};

// The order matters: the start pop-up with its tutorial step comes first, the board and its first
// step follow, and only then is the shovel count set to 0 to bring up the day's offer.
TEST_F(ArchaeologySidesScenarioTest, ANewPlayerMeetsTheStartStepOpensTheBoardAndWithoutShovelsADigOpensTheDaysOffer) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    save.ArchaeologyData = std::make_shared<game::ArchaeologyData>();  // a player who never saw the event
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("ArchaeologyStartPanel"));
    EXPECT_EQ(Data().Code, "1041_2");
    EXPECT_FALSE(Data().IsStart);
    EXPECT_EQ(Data().PickType, 1) << "the first switch gives the welfare ladder";
    RunFor(1);
    ASSERT_TRUE(Mgr()->GuidePanelStatus());
    EXPECT_EQ(Mgr()->GetGuidePanel()->Index, 191) << "the start button's tutorial step";
    Run("tap " + ScriptPath(Mgr()->GetPanel("ArchaeologyStartPanel")->node()->Find("bg/StartBtn")) + "\nwait 2");
    ASSERT_TRUE(Mgr()->IsPanelActive("ArchaeologyPanel"));
    EXPECT_FALSE(Mgr()->IsPanelActive("ArchaeologyStartPanel"));
    ASSERT_TRUE(Mgr()->GuidePanelStatus());
    EXPECT_EQ(Mgr()->GetGuidePanel()->Index, 192) << "the board's own first step";
    game::PlayerData saved = Saved();
    // Read from the save and not from the live record, so a restart would not play the board's
    // guide again.
    EXPECT_FALSE(game::RecordOf(saved.ArchaeologyData).IsGuide) << "saved";
    Mgr()->CloseGuidePanel();
    RunFor(3);
    EXPECT_FALSE(Mgr()->IsPanelActive("ArchaeologyStartPanel")) << "the start never reopens over the board";

    Data().Count = 0;
    const int brick = DiggableBrick();
    ASSERT_GE(brick, 0);
    // The board's first tutorial steps come with the first digs; each is put away as it shows.
    for (int tries = 0; tries < 3 && !Mgr()->IsPanelActive("ArchaeologyWelfarePanel"); ++tries) {
        // An open guide would get in the way of the dig, so it is closed before each try. A try
        // without shovels spends nothing, so the same brick can be used again.
        Mgr()->CloseGuidePanel();
        Dig(brick);
    }
    ASSERT_TRUE(Mgr()->IsPanelActive("ArchaeologyWelfarePanel")) << "no shovel on day 1: the welfare ladder";
    EXPECT_EQ(Data().Count, 0);
    Mgr()->GetPanel("ArchaeologyWelfarePanel")->OnClickedCloseBtn();
    RunFor(1);
    // Changes the day's offer by hand; the next dig without shovels must then open the shop in
    // place of the ladder.
    Data().PickType = 2;
    Dig(brick);
    EXPECT_TRUE(Mgr()->IsPanelActive("ArchaeologyPickPanel")) << "on day 2: the pack shop";
    Data().PickType = 1;
    RunFor(1.1);
    EXPECT_FALSE(Mgr()->IsPanelActive("ArchaeologyPickPanel")) << "closed within a second of the switch";
}

// Follows one shovel count from the order's reward to the record and on to the card, then checks
// that the card lives and dies with the event's button.
TEST_F(ArchaeologySidesScenarioTest, AnOrdersShovelsShowOnTheStripCardWhichHidesWithTheButton) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    game::ArchaeologyData& dig = game::RecordOf(save.ArchaeologyData);
    dig.Code = "1041_2";
    dig.IsStart = false;
    dig.IsGuide = false;
    dig.Count = 3;
    ASSERT_TRUE(StartInTown(save));
    Run("open CheckerboardPanel\nwait 1.5");
    game::ArchaeologyTaskItem* card = game::ArchaeologyTaskItem::Find();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->node()->activeSelf());
    game::TaskItemInfoExcelItem order;
    // The order pays two shovels on top of the three in the save, which makes the 5 checked below.
    order.Pickaxe = 2;
    game::UtilTools::getInstance().eventFeeds.OrderCompleted(order, game::Player(), {});
    RunFor(1);
    EXPECT_EQ(Data().Count, 5);
    EXPECT_EQ(card->CountText->text(), "5");
    EXPECT_EQ(card->TimeText->text().rfind("<sprite=0>", 0), 0u);
    // The clock tag is 10 characters long, so position 10 is the first character of the time. The
    // offer panels, unlike this card, do put a blank there.
    EXPECT_NE(card->TimeText->text().substr(10, 1), " ") << "no blank after the clock";
    Run("tap " + ScriptPath(card->node()) + "\nwait 2");
    EXPECT_TRUE(Mgr()->IsPanelActive("ArchaeologyPanel")) << "the card opens the board";
    Mgr()->GetPanel("ArchaeologyPanel")->OnClickedCloseBtn();
    RunFor(1);
    // Two weeks are 14 * 86400 = 1209600 seconds; the other 100 put the clock clearly past the
    // end.
    Run("clock +1209700\nwait 3");  // past the event's two weeks
    EXPECT_TRUE(EventButtonPath(kActivity).empty()) << "the button is gone";
    EXPECT_FALSE(card->node()->activeSelf()) << "and the card with it";
}

class ArchaeologyEndScenarioTest : public ArchaeologySidesScenarioTest {
protected:
    // The base setup picks the event to run, and this then serves that event as ended, so the
    // order has to stay.
    void SetUp() override {
        ArchaeologySidesScenarioTest::SetUp();
        ServeEndedActivity(kActivity);
    }
};

// Boots twice on one save. The first run shows the end list and is cut off before the claim, the
// second has to show it again and pay it.
TEST_F(ArchaeologyEndScenarioTest, TheEndPaysShovelsAndCoinsOnceAndAKillBeforeTheClaimOffersItAgain) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    game::ArchaeologyData& dig = game::RecordOf(save.ArchaeologyData);
    dig.Code = "1041_2";
    dig.IsStart = false;
    dig.IsGuide = false;
    dig.Count = 4;
    dig.List.resize(3);
    dig.List[0].ItemId = kCoin;
    dig.List[0].Index = 3;
    dig.List[1].ItemId = kCoin;
    dig.List[1].Index = 4;
    dig.List[2].ItemId = 2231;  // a gem of the board's own chain 82: its points, not a payout
    dig.List[2].Index = 5;
    dig.Chest.resize(1);
    dig.Chest[0].ItemId = kCoin;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("ArchaeologyRewardPanel"));
    // Ends the first run without a claim and clears the engine and the game state, so nothing in
    // memory carries over. No new save is put in, so the second boot has to work from what the
    // first one left stored.
    host_->Shutdown();
    host_.reset();
    testing_support::ResetEngine();
    game::ResetState();
    puts_.clear();
    Boot();
    ASSERT_TRUE(WaitForPanel("ArchaeologyRewardPanel")) << "a kill before the claim offers the end again";
    // Fetched only after the second boot, as the panels of the first run are gone.
    auto* end = dynamic_cast<game::ArchaeologyRewardPanel*>(Mgr()->GetPanel("ArchaeologyRewardPanel"));
    ASSERT_NE(end, nullptr);
    ASSERT_EQ(end->List.size(), 2u) << "4 gold and 3 of the coin; the gem is not listed";
    EXPECT_EQ(end->List[0].Count, 4);
    EXPECT_EQ(end->List[1].ItemId, kCoin);
    EXPECT_EQ(end->List[1].Count, 3);
    // Taken after the restart, so the difference below is the claim alone: 4 shovels for 4 gold.
    const int gold = game::Player().Gold;
    Run("tap " + ScriptPath(end->node()->Find("bg/QuitBtn")) + "\nwait 3");
    EXPECT_EQ(game::Player().Gold, gold + 4);
    EXPECT_FALSE(Mgr()->IsPanelActive("ArchaeologyRewardPanel"));
    game::PlayerData saved = Saved();
    EXPECT_FALSE(game::RecordOf(saved.ArchaeologyData).IsEnd) << "paid once, and saved so";
}

}  // namespace
