/*
 * Drives the screw puzzle's shops through their own button handlers: the prop packs, the diamond
 * continue, the restart after the last failure and the life panel. Each test writes the player's
 * balances first, opens a board or a panel, presses a button and lets fixture time run before it
 * looks at the outcome. Purchases and ads stay pending until the test itself plays the platform's
 * reply. Results are read from the saved data, the texts on screen and what the host was sent, so
 * a reward that reaches only one of these is noticed.
 */
#include <gtest/gtest.h>

#include <string>

#include "ScrewFixture.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "events/puzzles/common/PuzzlePackPanel.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "game/GameMgr.h"
#include "hud/Currencies.h"

namespace screw_test {
namespace {

using game::PuzzleFinishPanel;
using game::PuzzleLifePanel;
using game::PuzzlePackPanel;
using game::ScrewPanel;

class ScrewShopsTest : public ScrewFixture {
protected:
    // Waits half a second for the panel to come up. The result is null both for an inactive panel
    // and for one of another class, so callers assert on it before use.
    template <class P>
    P* Shown(const char* name) {
        RunFor(0.5);
        return Active(name) ? dynamic_cast<P*>(mgr_->GetPanel(name)) : nullptr;
    }
    // Plays the platform's reply to a payment or an ad. An undelivered message fails here with the
    // method's name, not later as a missing reward.
    static void Answer(const std::string& method) {
        EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, "true")) << method;
    }
    // Every text is followed by a space, the last one too, which is why the expected strings end
    // in one.
    std::string Counts(const PuzzlePackPanel& pack) const {
        std::string out;
        for (const auto* text : pack.CountTextList) out += text->text() + " ";
        return out;
    }
};

TEST_F(ScrewShopsTest, EachPropWithoutStockOpensItsPackWithItsContents) {
    struct Case {
        void (ScrewPanel::*button)();
        const char* counts;
    };
    const Case cases[] = {{&ScrewPanel::OnClickedHoleBtn, "x1 x10 x3 x25 x5 "},
                          {&ScrewPanel::OnClickedHammerBtn, "x1 x2 x3 x5 x5 "},
                          {&ScrewPanel::OnClickedBoxBtn, "x1 x6 x3 x15 x5 "}};
    // The stock is cleared before the board opens, since a pack is expected only for a prop that
    // has run out.
    Data().HoleCount = Data().HammerCount = Data().BoxCount = 0;
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    for (const Case& c : cases) {
        (board->*c.button)();
        auto* pack = Shown<PuzzlePackPanel>("ScrewPackPanel");
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(Counts(*pack), c.counts);
        EXPECT_TRUE(pack->Btn1->activeSelf());
        // All three packs share one panel name. Without the close and the wait, the next lookup
        // could find the pack of the previous prop.
        pack->OnClickedCloseBtn();
        RunFor(0.5);
    }
    EXPECT_FALSE(board->GetIsEventHammer()) << "no hammer, no hammer mode";
}

// Hammer pack 1 at price id 3: the tag names the prop and the price; 2 hammers and 3 lives.
TEST_F(ScrewShopsTest, ABoughtPackBringsItsPropsAndLivesToTheBoard) {
    game::GameMgr::getInstance()->GetScrewData()->Price1Id = 3;
    Data().HammerCount = 0;
    // Opening the board takes one life: 4 - 1 = 3, and the pack's 3 make the 6 checked below.
    Data().Life = 4;
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    board->OnClickedHammerBtn();
    auto* pack = Shown<PuzzlePackPanel>("ScrewPackPanel");
    ASSERT_NE(pack, nullptr);
    pack->OnClickedBuyBtn(1);
    // The press only sends the request; the props and lives are checked after the reply.
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1027_1_3");
    Answer("GooglePayOver");
    RunFor(1);
    EXPECT_TRUE(host_->Sent("1027_1_3"));
    EXPECT_EQ(Data().HammerCount, 2);
    EXPECT_EQ(Data().Life, 3 + 3);
    // Index 1 is the hammer's label, which has to follow the purchase while the board stays open.
    EXPECT_EQ(board->PropCountText[1]->text(), "2");
    EXPECT_FALSE(Active("ScrewPackPanel"));

    // The video pack: once per prop and level.
    Data().HoleCount = 0;
    board->OnClickedHoleBtn();
    pack = Shown<PuzzlePackPanel>("ScrewPackPanel");
    ASSERT_NE(pack, nullptr);
    // Pack 0 is paid with an ad, so the reply is the one for ads and the tag differs from the paid
    // pack's.
    pack->OnClickedBuyBtn(0);
    Answer("PlayAdsOver");
    RunFor(1);
    EXPECT_TRUE(host_->Sent("1027_2_0"));
    EXPECT_EQ(Data().HoleCount, 1);
    // One entry per prop with the hole first, so only the first may rise.
    EXPECT_EQ(Data().Video, (std::vector<int>{1, 0, 0}));
}

// A continue for 10 diamonds leaves the HUD at 0 and moves the holes to storage; 9 open the store.
TEST_F(ScrewShopsTest, TheDiamondContinueSpendsTenAndStoresTheHoles) {
    struct Case {
        int diamonds;
        bool revived;
    };
    for (const Case c : {Case{10, true}, Case{9, false}}) {
        Player().Diamond = c.diamonds;
        // The balance was written straight into the player's data, so the HUD is set up again from
        // it before the board opens.
        hud_->DiamondInit();
        ScrewPanel* board = OpenBoard();
        ASSERT_NE(board, nullptr);
        // -1 marks an empty slot. Four holes are filled, so the nail sent next takes the last one
        // in play.
        board->board.HoleList = {1, 1, 3, 4, -1, -1, -1};
        board->board.RandomList[0] = 0;
        board->EventNail(6, board->HoleItem(0)->position());  // the fifth hole
        Settle();
        EXPECT_TRUE(Active("ScrewFinishPanel")) << "all five holes taken: the attempt fails";
        auto* panel = Shown<PuzzleFinishPanel>("ScrewFinishPanel");
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->IsFinish);
        panel->OnClickedRevertBtn();
        RunFor(1);
        EXPECT_EQ(Player().Diamond, c.revived ? 0 : 9) << c.diamonds;
        // The four preset values keep their hole order and the nail that caused the failure, 6,
        // comes last.
        const std::vector<int> stored = c.revived ? std::vector<int>{1, 1, 3, 4, 6} : std::vector<int>{};
        EXPECT_EQ(board->board.StoredList, stored) << c.diamonds;
        // After the continue the first hole is free again; a refused one leaves none, which reads
        // as -1.
        EXPECT_EQ(board->board.FreeHole(), c.revived ? 0 : -1);
        EXPECT_EQ(Active("StorePanel"), !c.revived) << c.diamonds;
        if (c.revived) {
            EXPECT_EQ(hud_->currencies().DiamondText->text(), "0");
            EXPECT_TRUE(host_->Sent("1027_2_1_1"));
        } else {
            EXPECT_TRUE(Active("ScrewFinishPanel"));
            // The refused continue leaves two panels open, the store and the finish panel, and
            // both must go before the next case.
            mgr_->GetPanel("StorePanel")->OnClickedCloseBtn();
            mgr_->GetPanel("ScrewFinishPanel")->OnClickedCloseBtn();
        }
        RunFor(0.5);
        // The board may already be gone here, hence the check. A board left open would carry its
        // holes into the next case.
        if (Board()) Board()->OnClickedCloseBtn();
        RunFor(1);
    }
}

// From the third failure the finish panel offers only a new attempt, which costs a life.
TEST_F(ScrewShopsTest, TheFinalModeStartsANewAttempt) {
    // Two lives go: one for opening the board and one for the new attempt, 4 - 2 = 2.
    Data().Life = 4;
    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // Two failures are preset, so the one caused below is the third.
    board->board.FailCount = 2;
    board->board.HoleList = {1, 2, 3, 4, -1, -1, -1};
    board->board.RandomList[0] = 0;
    board->EventNail(6, board->HoleItem(0)->position());
    Settle();
    auto* panel = Shown<PuzzleFinishPanel>("ScrewFinishPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsFinish);
    EXPECT_FALSE(board->board.IsFinish) << "final mode leaves the end check open";
    EXPECT_FALSE(panel->BlueBtn->activeSelf());
    EXPECT_EQ(panel->GreenBtn->anchoredPosition().x, 0);
    panel->OnClickedVideoBtn();  // acts as the final action
    RunFor(1.5);
    EXPECT_FALSE(Active("ScrewFinishPanel"));
    // The board is fetched again because the new attempt need not keep the old panel.
    ASSERT_NE(Board(), nullptr);
    EXPECT_EQ(Board()->board.FailCount, 0);
    EXPECT_EQ(Data().Life, 2);
}

TEST_F(ScrewShopsTest, ALifeBoughtAwayFromTheBoardFliesToTheHud) {
    // One life costs 20, so 25 leaves the 5 checked below.
    Player().Diamond = 25;
    Data().Life = 1;
    mgr_->ShowScrewLifePanel(false);
    auto* panel = Shown<PuzzleLifePanel>("ScrewLifePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BuyText->text(), "<sprite=0> 20");
    panel->OnClickedBuyBtn();
    RunFor(1);
    EXPECT_EQ(Data().Life, 2);
    EXPECT_EQ(Player().Diamond, 5);
    EXPECT_FALSE(Active("ScrewLifePanel"));

    ScrewPanel* board = OpenBoard();
    ASSERT_NE(board, nullptr);
    // The flag is true with an attempt running and false away from the board, as above.
    mgr_->ShowScrewLifePanel(true);
    panel = Shown<PuzzleLifePanel>("ScrewLifePanel");
    ASSERT_NE(panel, nullptr);
    panel->OnClickedGiveupBtn();
    RunFor(1);
    EXPECT_EQ(Board(), nullptr) << "giving up closes the board";
    // The purchase left 2 lives and opening the board took one; giving up must not change the
    // remaining 1.
    EXPECT_EQ(Data().Life, 1) << "the attempt's life is not given back";
}

}  // namespace
}  // namespace screw_test
