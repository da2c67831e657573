/*
 * Drives the panels around the pinball table: the ball packs, the start and end pop-ups, the task
 * card, the merge drop and the level list. The tests set the event's record through Data(), open
 * panels through the manager, let frames run before looking them up, and call the click handlers
 * directly. Payouts are checked as differences from values read beforehand, so they don't depend
 * on what the test player starts with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PinballFixture.h"
#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballPickPanel.h"
#include "events/pinball/PinballStartPanel.h"
#include "events/pinball/PinballTaskItem.h"
#include "game/GameMgr.h"
#include "ui/NodeLookup.h"

namespace pinball_test {
namespace {

using game::PinballEvent;

class PinballPanelsTest : public PinballFixture {
protected:
    // One panel serves both ends of the event: true opens it as the start pop-up, false as the end
    // pop-up with EndObj showing. The result is null if the panel is not active after the frames
    // have run.
    game::PinballStartPanel* OpenStart(bool isStart) {
        mgr_->ShowPinballStartPanel(isStart);
        RunFrames(30);
        return dynamic_cast<game::PinballStartPanel*>(Panel(PinballEvent::kStartPanel));
    }
};

TEST_F(PinballPanelsTest, PackFourGivesAHundredBallsInThreeFlightsAndEveryOtherGood) {
    game::PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    mgr_->ShowPinballPickPanel();
    RunFrames(30);
    auto* pick = dynamic_cast<game::PinballPickPanel*>(Panel("PinballPickPanel"));
    ASSERT_NE(pick, nullptr);
    // The tag joins the number of the event's button, 1039, to the pack's price id. The argument
    // counts from 0, so 3 is pack four.
    EXPECT_EQ(game::PinballPickPanel::Tag(3), "1039_3") << "the schedule's fourth price id";
    const int balls = Data().Count;
    const int diamonds = Player().Diamond;
    const int energy = Player().Energy;
    pick->OnClickedBuy4Btn();
    ASSERT_EQ(host_->Last("GooglePay").empty(), false);
    EXPECT_EQ(Data().Count, balls) << "nothing before the purchase answers";
    // This plays the Android side's answer to the purchase. The goods hang on this message and not
    // on the click, so a purchase that never answers gives nothing.
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true"));
    RunFrames(2);
    // All 100 balls (20 + 30 + 50) are credited while their icons are still in the air, so the
    // flights are only for show: three of them with five icons each make the 15 below.
    EXPECT_EQ(Data().Count, balls + 100);
    EXPECT_EQ(testing_support::ActiveWithSprite(*table->PrefabParent, PinballEvent::kBallSprite), 15) << "20, 30 and 50 balls, five icons each";
    EXPECT_EQ(table->CountText->text(), std::to_string(balls + 100));
    EXPECT_EQ(Player().Diamond, diamonds + 480);
    EXPECT_EQ(Player().Energy, energy + 350);
    const auto& chest = Player().ChestData;
    EXPECT_EQ(std::count(chest.begin(), chest.end(), 119), 1);
    EXPECT_EQ(Panel("PinballPickPanel"), nullptr);
    RunFor(2);
    EXPECT_EQ(testing_support::ActiveWithSprite(*table->PrefabParent, PinballEvent::kBallSprite), 0);
    EXPECT_FLOAT_EQ(table->Icon->localScale().x, 0.7f) << "the ball icon pulses down to 0.7";
}

TEST_F(PinballPanelsTest, ThePackPricesFollowTheScheduleAtEveryOpening) {
    game::GameMgr* director = game::GameMgr::getInstance();
    // This is the schedule held by GameMgr, which sets the prices, and not the player's record
    // that Data() returns.
    ASSERT_TRUE(director && director->PinballData);
    director->PinballData->Price1Id = 1;
    mgr_->ShowPinballPickPanel();
    RunFrames(30);
    auto* pick = dynamic_cast<game::PinballPickPanel*>(Panel("PinballPickPanel"));
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->BtnTexts[0]->text(), "$1.99");
    pick->OnClickedCloseBtn();
    RunFrames(30);
    director->PinballData->Price1Id = 14;
    mgr_->ShowPinballPickPanel();
    RunFrames(30);
    // The pointer from the first opening is read again, so the test counts on the closed panel
    // being reused. Its labels therefore have to be filled at each opening and not just once when
    // the panel is made.
    EXPECT_EQ(pick->BtnTexts[0]->text(), "$4.99");
    EXPECT_EQ(game::PinballPickPanel::Tag(0), "1039_14");
}

// The end pop-up turns the balls left into energy once, whichever button the player takes.
TEST_F(PinballPanelsTest, TheEndPopUpGrantsTenEnergyPerBallThroughEitherButton) {
    // Both passes start from the same record, 7 balls and a payout due, which makes 7 * 10 = 70
    // energy whichever button is pressed.
    for (const bool mainButton : {true, false}) {
        Data().Count = 7;
        Data().IsEnd = true;
        const int energy = Player().Energy;
        game::PinballStartPanel* end = OpenStart(false);
        ASSERT_NE(end, nullptr);
        EXPECT_TRUE(game::NodeLookup::IsShown(end->EndObj));
        EXPECT_EQ(end->EndCountText->text(), "70");
        if (mainButton) end->OnClickedStartBtn();
        else end->OnClickedHideBtn();
        EXPECT_EQ(Player().Energy, energy + 70) << "credited at once; the flight only shows it";
        EXPECT_FALSE(Data().IsEnd);
        // The balls stay in the record after the payout, so it is the cleared IsEnd, not an empty
        // count, that keeps the second opening from paying.
        EXPECT_EQ(Data().Count, 7);
        RunFrames(30);
        EXPECT_EQ(Panel(PinballEvent::kStartPanel), nullptr);
        end = OpenStart(false);
        ASSERT_NE(end, nullptr);
        end->OnClickedStartBtn();
        EXPECT_EQ(Player().Energy, energy + 70) << "a second opening pays nothing";
        // Lets the panel and any flights finish before the next pass sets up its own payout.
        RunFor(2);
    }
}

TEST_F(PinballPanelsTest, TheStartPopUpLeadsToTheTableAndWaitsForItWhileTheTutorialIsDue) {
    Data().IsGuide = true;
    // The pop-up goes through the queue here and is not opened directly, because the test follows
    // its queue entry as well as the panel.
    mgr_->InsertBulletBox(PinballEvent::kStartPanel, [this] { mgr_->ShowPinballStartPanel(true); });
    RunFor(1);
    auto* start = dynamic_cast<game::PinballStartPanel*>(Panel(PinballEvent::kStartPanel));
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(game::NodeLookup::IsShown(start->EndObj));
    EXPECT_TRUE(mgr_->GuidePanelStatus()) << "step 173 points at the button";
    start->OnClickedStartBtn();
    RunFor(1);
    game::PinballPanel* table = PinballEvent::ShowingPanel(*mgr_);
    ASSERT_NE(table, nullptr);
    EXPECT_TRUE(mgr_->bulletBoxes().Contains(PinballEvent::kStartPanel)) << "the entry stays while the tutorial runs";
    EXPECT_FALSE(Data().IsGuide) << "the table's first step clears it";
    mgr_->CloseGuidePanel();
    // Closing the table is what takes the entry off the queue; leaving the start pop-up did not,
    // since the tutorial was still due.
    table->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_FALSE(mgr_->bulletBoxes().Contains(PinballEvent::kStartPanel));
}

TEST_F(PinballPanelsTest, TheCardShowsItsBadgeOnlyWithBallsAndFollowsTheButton) {
    engine::Node* made = engine::Resources::Instantiate(game::PinballTaskItem::kPrefab, mgr_->node());
    ASSERT_NE(made, nullptr);
    RunFrames(1);
    auto* card = made->GetComponent<game::PinballTaskItem>();
    ASSERT_NE(card, nullptr);
    for (const int count : {0, 5}) {
        Data().Count = count;
        // The card takes the ball count when Init runs, so it is called again after each change.
        // With 0 balls the badge hides and its text is not checked.
        card->Init();
        EXPECT_EQ(game::NodeLookup::IsShown(card->CountRed), count > 0) << count;
        if (count > 0) {
            EXPECT_EQ(card->CountText->text(), "5");
        }
    }
    EXPECT_TRUE(made->activeSelf());
    SetShown(false);
    // The card notices the hidden button in its own time update, so that is called before the card
    // is expected to be gone.
    card->UpdateTime();
    EXPECT_FALSE(made->activeSelf());
}

TEST_F(PinballPanelsTest, AMergeDropsABallByTheItemsChanceOnlyWhileTheButtonShows) {
    struct Case {
        bool shown;
        float chance;
        int balls;
    };
    // Chances of 1 and 0 leave nothing to luck, so the results are fixed. The last case has a sure
    // drop, and only the hidden button stops it.
    for (const Case c : {Case{true, 1, 1}, Case{true, 0, 0}, Case{false, 1, 0}}) {
        SetShown(c.shown);
        Data().Count = 0;
        EXPECT_EQ(PinballEvent::MergeBall(c.chance), c.balls == 1);
        EXPECT_EQ(Data().Count, c.balls) << c.shown << " " << c.chance;
    }
}

TEST_F(PinballPanelsTest, TheLevelListDimsAndTicksTheLevelsBelowThePoints) {
    struct Case {
        int total;
        int done;
    };
    // The second number is how many rows, counted from the top, must carry a tick: 35 points tick
    // rows 0 and 1, and even 5000 leave the last of the eight without one.
    for (const Case c : {Case{0, 0}, Case{35, 2}, Case{5000, 7}}) {
        Data().New = c.total;
        mgr_->ShowPinballRewardPanel();
        RunFrames(30);
        game::BasePanel* list = Panel("PinballRewardPanel");
        ASSERT_NE(list, nullptr);
        engine::Node* content = list->node()->Find("bg/Scroll/Content");
        ASSERT_EQ(content->childCount(), 8);
        for (int i = 0; i < 8; ++i) {
            engine::Node* row = content->children()[static_cast<size_t>(i)].get();
            EXPECT_EQ(game::NodeLookup::IsShown(row->Find("right")), i < c.done) << c.total << " row " << i;
        }
        // Closing the list makes the next pass open it anew, so its rows are checked against the
        // new total.
        list->OnClickedCloseBtn();
        RunFrames(30);
    }
}

}  // namespace
}  // namespace pinball_test
