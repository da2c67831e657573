/*
 * Checks what the Triple event sells: lives, a continue after a failure, and prop packs paid for
 * by purchase or video. Each test sets the player's funds, opens the board and then a shop panel
 * over it, presses a button and compares the record. Purchases and videos are paid when the
 * platform's answer arrives through Answer, so that call stands between the button and the reward.
 */
#include <gtest/gtest.h>

#include <string>

#include "TripleFixture.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "events/puzzles/common/PuzzlePackPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "core/UtilTools.h"
#include "hud/Currencies.h"
#include "net/NetworkMgr.h"

namespace puzzles_test {
namespace {

using game::PuzzleFinishPanel;
using game::PuzzleLifePanel;
using game::PuzzlePackPanel;

class TripleShopsTest : public TripleFixture {
protected:
    // Gives the panel half a second to open. The result is null when the panel is not active or is
    // of another type, so it has to be checked before use.
    template <class P>
    P* Shown(const char* name) {
        RunFor(0.5);
        return Active(name) ? dynamic_cast<P*>(mgr_->GetPanel(name)) : nullptr;
    }
};

TEST_F(TripleShopsTest, TheLivesPanelSellsALifeForTwentyOrOpensTheStore) {
    struct Case {
        int diamonds;
        int diamondsAfter, livesAfter;
        bool store;
    };
    // The price is 20 diamonds: 20 buys a life and closes the panel, while 19 leaves both counts
    // alone and opens the store over it.
    const Case cases[] = {{20, 0, 3, false}, {19, 19, 2, true}};
    for (const Case& c : cases) {
        Player().Diamond = c.diamonds;
        Player().Life = 2;
        ASSERT_NE(OpenBoard(0), nullptr);
        mgr_->ShowTripleLifePanel(false);
        auto* panel = Shown<PuzzleLifePanel>("TripleLifePanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->BuyText->text(), "<sprite=0> 20");
        EXPECT_EQ(panel->CountText->text(), "x2");
        panel->OnClickedBuyBtn();
        RunFor(1);
        EXPECT_EQ(Player().Diamond, c.diamondsAfter) << c.diamonds;
        EXPECT_EQ(Player().Life, c.livesAfter) << c.diamonds;
        EXPECT_EQ(Active("StorePanel"), c.store) << c.diamonds;
        EXPECT_EQ(Active("TripleLifePanel"), c.store) << c.diamonds;
        // The refused case leaves two panels open; the store goes first and then the lives panel
        // below it.
        if (c.store) mgr_->GetPanel("StorePanel")->OnClickedCloseBtn();
        if (Active("TripleLifePanel")) mgr_->GetPanel("TripleLifePanel")->OnClickedCloseBtn();
        RunFor(0.5);
    }
}

// 2 lives and 4000 s since the recovery time: 4 lives, the next in 23m20s.
TEST_F(TripleShopsTest, TheBuyFormCountsDownToTheNextLife) {
    Player().Life = 2;
    Player().LifeRecoveryTime = game::NetworkMgr::GetTime() - 4000;
    const int opened = game::NetworkMgr::GetTime();
    mgr_->ShowTriplePanel(0);
    RunFrames(1);
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Player().Life, 4);
    // A life takes 1800 s to return. 4000 s hold two of them with 400 s over, and those are kept
    // by setting the recovery time 400 s back instead of to now. The next life is then 1800 - 400
    // = 1400 s away, which is 23m20s.
    EXPECT_EQ(Player().LifeRecoveryTime, opened - 400);
    EXPECT_EQ(Board()->TimeText->text(), "23m20s");
    mgr_->ShowTripleLifePanel(false);
    RunFrames(1);
    auto* panel = dynamic_cast<PuzzleLifePanel*>(mgr_->GetPanel("TripleLifePanel"));
    ASSERT_NE(panel, nullptr);
    // Worked out again from the current clock, because time may have moved on since the board
    // opened.
    const int left = Player().LifeRecoveryTime + 1800 - game::NetworkMgr::GetTime();
    EXPECT_EQ(panel->Desc1Text->text(), "Next life in<color=#FF0000> " + game::UtilTools::TimeCountDown(left));
    EXPECT_EQ(panel->CountText->text(), "x4");
}

TEST_F(TripleShopsTest, GivingUpLeavesTheLevelWithoutTheLife) {
    Player().Life = 3;
    ASSERT_NE(OpenBoard(0), nullptr);
    // True opens the form for leaving the level, with the give-up button in place of the buy
    // button.
    mgr_->ShowTripleLifePanel(true);
    auto* panel = Shown<PuzzleLifePanel>("TripleLifePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->BuyBtn->activeSelf());
    EXPECT_TRUE(panel->GiveupBtn->activeSelf());
    panel->OnClickedGiveupBtn();
    RunFor(1);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_NE(Map(), nullptr);
    // The board was opened without spending a life, so a life given back here would show as 4.
    EXPECT_EQ(Player().Life, 3);
}

// A continue for 10 diamonds leaves the HUD at 0; 9 open the store and spend nothing.
TEST_F(TripleShopsTest, TheDiamondContinueSpendsTenAndRevives) {
    struct Case {
        int diamonds;
        bool revived;
    };
    for (const Case c : {Case{10, true}, Case{9, false}}) {
        Player().Diamond = c.diamonds;
        // The diamonds were set directly in the record, so the HUD has to be told to draw them
        // before the continue changes them.
        hud_->DiamondInit();
        game::TriplePanel* board = OpenBoard(0);
        ASSERT_NE(board, nullptr);
        // One tile is put in the bar so that its being empty later proves the revive; an untouched
        // bar would be empty in both cases.
        board->OnClickedItemBtn(board->List.at(1).front(), false);
        RunFor(0.5);
        // Ends the level without filling the bar. It is the first failure on this board, so the
        // panel offers to continue.
        board->Finish();
        auto* panel = Shown<PuzzleFinishPanel>("TripleFinishPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->IsFinish);
        // The button stands to the side to leave room for BlueBtn; in the final mode, where that
        // one is hidden, it moves to 0.
        EXPECT_EQ(panel->GreenBtn->anchoredPosition().x, 157);
        panel->OnClickedRevertBtn();
        RunFor(1);
        EXPECT_EQ(Player().Diamond, c.revived ? 0 : 9) << c.diamonds;
        EXPECT_EQ(board->bar.Empty(), c.revived) << c.diamonds;
        EXPECT_EQ(Active("StorePanel"), !c.revived) << c.diamonds;
        if (c.revived) {
            EXPECT_EQ(hud_->currencies().DiamondText->text(), "0");
            EXPECT_TRUE(host_->Sent("1015_2_1_2"));
        } else {
            // The finish panel stays open under the store, so the offer is not lost when diamonds
            // run short.
            EXPECT_TRUE(Active("TripleFinishPanel"));
            mgr_->GetPanel("StorePanel")->OnClickedCloseBtn();
            mgr_->GetPanel("TripleFinishPanel")->OnClickedCloseBtn();
        }
        RunFor(0.5);
    }
}

TEST_F(TripleShopsTest, TheFinalModeOnlyQuitsToTheMap) {
    game::TriplePanel* board = OpenBoard(0);
    ASSERT_NE(board, nullptr);
    mgr_->ShowTripleFinishPanel(true);
    auto* panel = Shown<PuzzleFinishPanel>("TripleFinishPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->BlueBtn->activeSelf());
    EXPECT_EQ(panel->GreenBtn->anchoredPosition().x, 0);
    EXPECT_EQ(panel->GreenText->text(), "Back to map");
    // The same handler that pays for a continue in the normal mode leaves for the map in this one.
    panel->OnClickedRevertBtn();
    RunFor(1);
    EXPECT_EQ(Board(), nullptr);
    EXPECT_NE(Map(), nullptr);
}

// Back pack 1: its tag names the prop type and the price id; the purchase brings 10 backs and 5
// lives. The video pack brings 2 backs once per level.
TEST_F(TripleShopsTest, PacksSellPropsWithLivesAndOneVideoPerPropAndLevel) {
    Player().Life = 1;
    // With no Back left, the button opens the pack panel instead of undoing a pick.
    Data().BackCount = 0;
    game::TriplePanel* board = OpenBoard(0);
    ASSERT_NE(board, nullptr);
    board->OnClickedBackBtn();
    auto* pack = Shown<PuzzlePackPanel>("TriplePackPanel");
    ASSERT_NE(pack, nullptr);
    std::string counts;
    for (const auto* text : pack->CountTextList) counts += text->text() + " ";
    // In order: 2 backs for the video, 10 backs and 5 lives for pack 1, 30 backs and 10 lives for
    // pack 2.
    EXPECT_EQ(counts, "x2 x10 x5 x30 x10 ");
    pack->OnClickedBuyBtn(1);
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1015_0_1");
    Answer("GooglePayOver");
    RunFor(1);
    EXPECT_EQ(Data().BackCount, 10);
    // The pack's 5 lives are added to the 1 left.
    EXPECT_EQ(Player().Life, 6);
    EXPECT_TRUE(host_->Sent("1015_0_1"));
    EXPECT_FALSE(Active("TriplePackPanel"));

    mgr_->ShowTriplePackPanel(0);
    pack = Shown<PuzzlePackPanel>("TriplePackPanel");
    ASSERT_NE(pack, nullptr);
    pack->OnClickedBuyBtn(0);
    Answer("PlayAdsOver");
    RunFor(1);
    EXPECT_EQ(Data().BackCount, 12);
    // Video holds one count per prop, with Back in slot 0. That is why the next opening for Back
    // shows the gray button while prop 1 still offers its video.
    EXPECT_EQ(Data().Video, (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(host_->Sent("1015_2_0"));
    mgr_->ShowTriplePackPanel(0);
    pack = Shown<PuzzlePackPanel>("TriplePackPanel");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->GrayBtn->activeSelf());
    EXPECT_FALSE(pack->Btn1->activeSelf());
    mgr_->ShowTriplePackPanel(1);
    pack = Shown<PuzzlePackPanel>("TriplePackPanel");
    EXPECT_TRUE(pack->Btn1->activeSelf()) << "the Tip's video is still free";
    EXPECT_EQ(pack->CountTextList[1]->text(), "x5");
}

// The answer may come after the canvas was rebuilt, the shop and the board gone: the pack is
// still the player's, in the saved record. Video pack: 2 backs; pack 2: 30 backs and 10 lives.
TEST_F(TripleShopsTest, APackAnsweredAfterTheShopAndBoardAreGoneStillPaysAndSaves) {
    struct Case {
        int pack;
        const char* answer;
        int backs, lives, videos;
    };
    for (const Case& c : {Case{0, "PlayAdsOver", 2, 1, 1}, Case{2, "GooglePayOver", 30, 11, 0}}) {
        SCOPED_TRACE(c.pack);
        Player().Life = 1;
        Data().BackCount = 0;
        // The record outlives each round, so the video counted in the first case must be cleared
        // before the second.
        Data().Video = {0, 0, 0};
        game::TriplePanel* board = OpenBoard(0);
        ASSERT_NE(board, nullptr);
        board->OnClickedBackBtn();
        auto* pack = Shown<PuzzlePackPanel>("TriplePackPanel");
        ASSERT_NE(pack, nullptr);
        pack->OnClickedBuyBtn(c.pack);
        engine::Node::Destroy(pack->node());
        engine::Node::Destroy(board->node());
        // A frame passes before the answer, so the reward has to come from something other than
        // the two destroyed panels.
        RunFrames(1);
        Answer(c.answer);
        // Read right after the answer with no frame run between, so paying and saving must both
        // happen while the answer is handled.
        const auto stored = StoredPlayer();
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->TripleData->BackCount, c.backs);
        EXPECT_EQ(stored->Life, c.lives);
        EXPECT_EQ(stored->TripleData->Video, (std::vector<int>{c.videos, 0, 0}));
    }
}

}  // namespace
}  // namespace puzzles_test
