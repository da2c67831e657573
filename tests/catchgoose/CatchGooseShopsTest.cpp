/*
 * Follows what the start, lives, pick and finish panels charge and pay. Each test sets up the live
 * record or the round, calls the button handlers and checks stock, currency and the round's clock.
 * Packs and videos are paid when the test sends the host's answer, so a test can act between
 * request and answer, and two of them destroy the pick panel in that gap. Those two read the
 * record back from the stored save, which shows that the reward was written and not just held in
 * memory. IsUpdate tells whether the round's clock runs behind these panels.
 */
#include <gtest/gtest.h>

#include <string>

#include "CatchGooseFixture.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "net/NetworkMgr.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGoosePickPanel.h"
#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"

namespace catchgoose_test {
namespace {

using game::CatchGoosePanel;
using game::CatchGoosePickPanel;
using game::CatchGooseStartPanel;

// Adds a lookup that waits for a panel's opening and returns it by its concrete class.
class CatchGooseShopsTest : public CatchGooseFixture {
protected:
    template <class T>
    T* Shown(const std::string& name) {
        // The wait lets the panel open, but the rest of the game runs on for that half second too.
        // An inactive panel or one of another class gives null.
        RunFor(0.5);
        return mgr_->IsPanelActive(name) ? dynamic_cast<T*>(mgr_->GetPanel(name)) : nullptr;
    }
};

// Rounds 2 and 3 won since the last payment: one merged payment, boxes 0 to 2 paid, once.
TEST_F(CatchGooseShopsTest, TheStartPanelPaysTheWonRowsMergedAndLightsTheDaysPoints) {
    // Three rounds won against one paid leaves rows 1 and 2, counted from 0, which together hold
    // 200 gold and 2 diamonds.
    Data().TargetCount = 3;
    Data().RewardCount = 1;
    Data().Level = 4;
    const int gold = Player().Gold, diamonds = Player().Diamond;
    CatchGooseStartPanel* start = OpenStart();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Player().Gold, gold + 200);
    EXPECT_EQ(Player().Diamond, diamonds + 2);
    // The paid count has caught up with the won count, which is why the second opening below pays
    // nothing.
    EXPECT_EQ(Data().RewardCount, 3);
    ASSERT_EQ(start->RewardContent->childCount(), 10);
    for (int i = 0; i < 10; ++i) {
        const auto* box = start->RewardContent->GetChild(i)->GetComponent<engine::Image>();
        // Boxes follow the three rounds won and points the stage level of 4, so at index 3 the
        // point is lit while the box is not.
        EXPECT_EQ(box->sprite(), start->RewardBox[i < 3 ? 1 : 0]) << i;
        const engine::Node* point = start->PointContent->GetChild(i);
        EXPECT_EQ(point->Find("icon2")->activeSelf(), i < 4) << i;
        EXPECT_EQ(point->Find("icon1/text")->GetComponent<engine::Text>()->text(), std::to_string(i + 1));
    }
    start->OnClickedCloseBtn();
    OpenStart();
    EXPECT_EQ(Player().Gold, gold + 200) << "paid once";
}

// Start spends a life on a round; with none it opens the lives panel. Lives come back one per
// 7200 s up to 3, whatever time has passed.
TEST_F(CatchGooseShopsTest, StartSpendsALifeAndLivesComeBackUpToThree) {
    Data().Life = 1;
    // 36000 s is five intervals of 7200, more than the two missing lives need, so this reaches the
    // cap with time to spare.
    Data().LifeRecoveryTime = kNow - 36000;
    CatchGooseStartPanel* start = OpenStart();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Data().Life, 3);
    EXPECT_EQ(Data().LifeRecoveryTime, game::NetworkMgr::GetTime()) << "at the cap the clock stays at now";
    Data().Life = 0;
    start->OnClickedStartBtn();
    EXPECT_NE(Shown<game::PuzzleLifePanel>("CatchGooseLifePanel"), nullptr);
    mgr_->GetPanel("CatchGooseLifePanel")->OnClickedCloseBtn();
    Data().Life = 1;
    start->OnClickedStartBtn();
    RunFor(0.6);
    EXPECT_EQ(Data().Life, 0);
    EXPECT_NE(Round(), nullptr);
    EXPECT_FALSE(Active("CatchGooseStartPanel"));
}

// The buy form counts down to the next life and sells one for 40 diamonds into the round,
// whose clock runs again; every way out of the panel lets it run.
TEST_F(CatchGooseShopsTest, TheLivesPanelSellsALifeAndHandsTheClockBack) {
    // Exactly the price of one life, so a balance of 0 afterwards shows a single charge.
    Player().Diamond = 40;
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    Data().Life = 2;
    // With 7100 of the 7200 s gone, 100 s remain, which the panel prints as 1m40s.
    Data().LifeRecoveryTime = game::NetworkMgr::GetTime() - 7100;
    round->OnClickedLifeBtn();
    auto* lives = dynamic_cast<game::PuzzleLifePanel*>(mgr_->GetPanel("CatchGooseLifePanel"));
    ASSERT_NE(lives, nullptr);
    EXPECT_FALSE(round->IsUpdate);
    EXPECT_EQ(lives->Desc1Text->text(), "Next life in<color=#FF0000> 1m40s");
    EXPECT_EQ(lives->CountText->text(), "x2");
    EXPECT_EQ(lives->BuyText->text(), "<sprite=0> 40");
    lives->OnClickedBuyBtn();
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_EQ(Data().Life, 3);
    EXPECT_TRUE(round->IsUpdate);

    // The quit button leads to the same lives panel and stops the clock as well. Closing it goes
    // on with the round, while giving up ends it.
    round->OnClickedQuitBtn();
    lives = Shown<game::PuzzleLifePanel>("CatchGooseLifePanel");
    ASSERT_NE(lives, nullptr);
    EXPECT_FALSE(round->IsUpdate);
    lives->OnClickedCloseBtn();
    EXPECT_TRUE(round->IsUpdate) << "closing without giving up resumes";
    round->OnClickedQuitBtn();
    Shown<game::PuzzleLifePanel>("CatchGooseLifePanel")->OnClickedGiveupBtn();
    RunFor(0.5);
    EXPECT_EQ(Round(), nullptr);
    EXPECT_FALSE(Active("CatchGooseStartPanel")) << "giving up opens nothing";
}

// The answer may come after the pick panel is gone (a rebuilt canvas): the pack is still the
// player's, straight into the saved record.
TEST_F(CatchGooseShopsTest, APackAnsweredAfterThePickPanelIsGoneStillPaysAndSaves) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    // No refresh is in stock, so the button opens the pick panel instead of using one.
    round->OnClickedRefreshBtn();
    auto* pick = Shown<CatchGoosePickPanel>("CatchGoosePickPanel");
    ASSERT_NE(pick, nullptr);
    // This has to be a copy: Data() returns a reference to the live record, which the payment
    // changes.
    const game::CatchGooseData before = Data();
    pick->OnClickedBuy2Btn();
    engine::Node::Destroy(pick->node());
    RunFrames(1);
    // The panel's node was destroyed before this answer, so the payment cannot rest on anything
    // the panel held.
    Answer("GooglePayOver");
    const auto stored = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    ASSERT_TRUE(stored);
    const game::CatchGooseData& saved = *stored->CatchGooseData;
    EXPECT_EQ(saved.Life, before.Life + 1);
    EXPECT_EQ(saved.DeleteCount, before.DeleteCount + 1);
    EXPECT_EQ(saved.TipsCount, before.TipsCount + 1);
    EXPECT_EQ(saved.RefreshCount, before.RefreshCount + 1);
    EXPECT_EQ(saved.PauseCount, before.PauseCount + 2);
}

// A video watched to its end pays once, even when the pick panel went away meanwhile.
TEST_F(CatchGooseShopsTest, AVideoAnsweredAfterThePickPanelIsGoneStillPaysAndSaves) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    round->OnClickedRefreshBtn();
    auto* pick = Shown<CatchGoosePickPanel>("CatchGoosePickPanel");
    ASSERT_NE(pick, nullptr);
    const game::CatchGooseData before = Data();
    pick->OnClickedVideoBtn();
    engine::Node::Destroy(pick->node());
    RunFrames(1);
    Answer("PlayAdsOver");
    Answer("PlayAdsOver");  // a repeated answer pays nothing
    const auto stored = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    ASSERT_TRUE(stored);
    const game::CatchGooseData& saved = *stored->CatchGooseData;
    EXPECT_EQ(saved.RefreshCount, before.RefreshCount + 1);
    ASSERT_EQ(saved.Video.size(), 4u);
    // The earlier record may have no counter for this prop yet; a missing one counts as 0, so the
    // first video makes it 1.
    EXPECT_EQ(saved.Video[2], before.Video.size() > 2 ? before.Video[2] + 1 : 1);
}

// Walks one round through several offers in sequence, each step relying on the stock and flags
// that the steps before it left.
TEST_F(CatchGooseShopsTest, ThePickPanelSellsPacksTaggedByPropAndPriceAndResumesTheRound) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    round->OnClickedRefreshBtn();
    auto* pick = Shown<CatchGoosePickPanel>("CatchGoosePickPanel");
    ASSERT_NE(pick, nullptr);
    EXPECT_FALSE(round->IsUpdate);
    EXPECT_EQ(pick->Type, 2);
    EXPECT_EQ(pick->TitleText->text(), "Shuffle");
    EXPECT_FLOAT_EQ(pick->Items[2]->anchoredPosition().y, -181);
    pick->OnClickedBuy2Btn();
    // The middle number is the panel's Type and the last one tells the pack: Buy2 for type 2 sends
    // 1033_2_3, and Buy1 for type 3 further down sends 1033_3_2.
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1033_2_3");
    Answer("GooglePayOver");
    RunFor(1);
    EXPECT_TRUE(host_->Sent("1033_2_3"));
    EXPECT_EQ(Data().RefreshCount, 1);
    EXPECT_EQ(Data().PauseCount, 2);
    EXPECT_TRUE(Data().Limit) << "the regular pack leaves the one-time pack on offer";
    EXPECT_TRUE(round->IsUpdate);

    mgr_->ShowCatchGoosePickPanel(3);
    pick = Shown<CatchGoosePickPanel>("CatchGoosePickPanel");
    pick->OnClickedBuy1Btn();
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1033_3_2");
    Answer("GooglePayOver");
    RunFor(1);
    // Buying the one-time pack clears the flag for every prop: the panel opened next is for type
    // 0, not 3, and hides the offer too.
    EXPECT_FALSE(Data().Limit);
    mgr_->ShowCatchGoosePickPanel(0);
    pick = Shown<CatchGoosePickPanel>("CatchGoosePickPanel");
    EXPECT_FALSE(pick->Items[1]->activeSelf());
    // The entries below the hidden one each move up a place: item 2 goes from -181 to 22, and item
    // 3 takes over -181.
    EXPECT_FLOAT_EQ(pick->Items[2]->anchoredPosition().y, 22);
    EXPECT_FLOAT_EQ(pick->Items[3]->anchoredPosition().y, -181);

    // Two videos per prop; the Delete offer's run out, the Tips offer's not.
    for (int i = 0; i < 2; ++i) {
        // The panel is opened anew for each video, so the count has to come from the record and
        // not from the panel.
        mgr_->ShowCatchGoosePickPanel(0);
        Shown<CatchGoosePickPanel>("CatchGoosePickPanel")->OnClickedVideoBtn();
        Answer("PlayAdsOver");
        RunFor(1);
    }
    EXPECT_TRUE(host_->Sent("1033_4_1"));
    EXPECT_EQ(Data().Video[0], 2);
    mgr_->ShowCatchGoosePickPanel(0);
    pick = Shown<CatchGoosePickPanel>("CatchGoosePickPanel");
    // With both videos used, the grey button stands in for the video button.
    EXPECT_TRUE(pick->Gray->activeSelf());
    EXPECT_FALSE(pick->VideoBtn->activeSelf());
}

// The fourth failure offers only the way back to the start panel; a continue is a video.
TEST_F(CatchGooseShopsTest, TheFinishPanelRevivesForAVideoAndFinallyReturnsToStart) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    // One second left brings on the failure by clock without running the full ten minutes.
    round->DownTimeCount = 1;
    RunFor(1.1);
    auto* finish = Shown<game::PuzzleFinishPanel>("CatchGooseFinishPanel");
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->IsFinish);
    finish->OnClickedVideoBtn();
    Answer("PlayAdsOver");
    RunFor(0.5);
    EXPECT_TRUE(host_->Sent("1033_4_2"));
    // The revive starts from a clock at 0 and gives 60 s; the half second run since then is too
    // short for a tick.
    EXPECT_EQ(round->DownTimeCount, 60 - 0);
    EXPECT_TRUE(round->IsUpdate);

    // Presetting three failures makes the next one the fourth, which is final, without playing the
    // ones between.
    round->FinishCount = 3;
    round->DownTimeCount = 1;
    RunFor(1.1);
    finish = Shown<game::PuzzleFinishPanel>("CatchGooseFinishPanel");
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->IsFinish);
    finish->OnClickedRevertBtn();
    RunFor(1);
    EXPECT_EQ(Round(), nullptr);
    // Unlike giving up in the lives panel, which opens nothing, this way out leads back to the
    // start panel.
    EXPECT_TRUE(Active("CatchGooseStartPanel"));
}

}  // namespace
}  // namespace catchgoose_test
