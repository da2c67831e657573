/*
 * Drives the pinball table on a test canvas, partly with real physics and partly by reporting
 * contacts by name. Balls, bet and points are set in the record before the table opens or the ball
 * is launched, and the results are read back from the same record, the panel's nodes and the
 * sounds played. Calling OnBallContact directly gives each test an exact order of hits that a
 * simulated ball could not promise. Rewards come later than the contact that earned them, so those
 * tests wait for the reward panel before they check the payment.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PinballFixture.h"
#include "core/ConfigMgr.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "engine/Node.h"
#include "engine/Physics2D.h"
#include "engine/PointerEvent.h"
#include "events/pinball/PinballItem.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRules.h"
#include "ui/NodeLookup.h"

namespace pinball_test {
namespace {

using game::PinballPanel;

class PinballTableTest : public PinballFixture {
protected:
    // A launch by a tap, the spring back done, the ball in play.
    PinballPanel* Launched() {
        PinballPanel* table = Open();
        if (!table) return nullptr;
        // A launch at no pull has a spring time of 0.1 s, so 0.15 s is enough for the ball to be
        // in play. Contacts should be reported soon after, because the real ball falls back onto
        // "wall4" by itself.
        Release(*table, 0);
        RunFor(0.15);
        return table;
    }
    static engine::Collider2D* ColliderOf(const PinballPanel& table, const std::string& name) {
        engine::Node* node = table.Obstacle(name);
        // Null when the table has no obstacle of that name, or when its node has no collider.
        return node ? node->GetComponent<engine::Collider2D>() : nullptr;
    }
};

TEST_F(PinballTableTest, ATapLaunchesTheBallUpwardsAndCostsTheBet) {
    Data().Count = 5;
    Data().Mul = 2;
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    Release(*table, 0);
    EXPECT_EQ(Data().Count, 3) << "the cost is taken at the release";
    RunFor(0.15);
    ASSERT_TRUE(table->IsRunning);
    // The launch impulse needs a physics step before it shows in the body's velocity.
    RunFrames(2);
    EXPECT_GT(table->Rigidbody->velocity().y, 0);
    EXPECT_GT(Played("PinBallLaunch"), 0);
}

TEST_F(PinballTableTest, TooFewBallsForTheBetOpenTheShopAndKeepThem) {
    // One ball short of the bet, the closest count that still has to be refused.
    Data().Count = 9;
    Data().Mul = 10;
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    Release(*table, 120);
    RunFrames(30);
    EXPECT_EQ(Data().Count, 9);
    EXPECT_FALSE(table->IsRunning);
    EXPECT_FLOAT_EQ(table->KnobY(), game::PinballRules::kKnobRest) << "nothing was pulled";
    EXPECT_NE(Panel("PinballPickPanel"), nullptr);
}

TEST_F(PinballTableTest, AnUpwardDragLeavesTheKnobAndADownwardOneStopsAtItsLowest) {
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    auto* knob = table->Btn->GetComponent<game::PinballItem>();
    ASSERT_NE(knob, nullptr);
    engine::PointerEvent e;
    // The press lands on the knob's rest height, so the finger and the knob start level and later
    // positions can be read as knob heights.
    e.position = PointAt(*table, -292);
    knob->OnPointerDown(e);
    e.position = PointAt(*table, -392);
    knob->OnDrag(e);
    EXPECT_NEAR(table->KnobY(), -392, 1e-3);
    e.position = PointAt(*table, -332);
    knob->OnDrag(e);
    EXPECT_NEAR(table->KnobY(), -392, 1e-3) << "the finger going up leaves the knob";
    // The finger moves down by 20 here but stays above the lowest point reached. Adding up the
    // downward steps alone would wrongly give -412.
    e.position = PointAt(*table, -352);
    knob->OnDrag(e);
    EXPECT_NEAR(table->KnobY(), -392, 1e-3) << "the pull goes on from the lowest point only";
    // Far below the table's limit, and handed over only with the end of the drag: that call has to
    // apply the last position too, clamped to -552.
    e.position = PointAt(*table, -1400);
    knob->OnEndDrag(e);
    EXPECT_FLOAT_EQ(table->KnobY(), -552);
    // No frame has run since the drag ended, so the spring still has its size for the full pull.
    EXPECT_FLOAT_EQ(table->SpringUpper->sizeDelta().y, 35);
}

// The table's own shapes: a tap is too weak to leave the lane, so the ball falls back on
// "wall4" and one ball comes back, whatever the bet.
TEST_F(PinballTableTest, AFailedLaunchGivesBackOneBall) {
    Data().Count = 10;
    Data().Mul = 5;
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    Release(*table, 0);
    EXPECT_EQ(Data().Count, 5);
    RunFor(0.3);
    ASSERT_TRUE(table->IsRunning);
    RunFor(3);
    EXPECT_FALSE(table->IsRunning);
    // 10 - 5 = 5 after the release, then one ball back makes 6. Returning the whole bet would give
    // 10.
    EXPECT_EQ(Data().Count, 6);
    EXPECT_EQ(Data().New, 0);
    EXPECT_EQ(table->Rigidbody->node()->localPosition(), PinballPanel::kBallRest);
}

TEST_F(PinballTableTest, AFullPullPassesTheGateWhichClosesBehindTheBall) {
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    auto* gate = table->node()->Find("bg/Wall")->GetComponent<engine::Collider2D>();
    ASSERT_NE(gate, nullptr);
    // As a trigger the gate reports the ball without stopping it, which lets the launch through.
    EXPECT_TRUE(gate->isTrigger);
    Release(*table, 260);
    ASSERT_TRUE(RunUntil([&] { return !gate->isTrigger; }, 180)) << "the gate turns solid after the ball";
    ASSERT_TRUE(RunUntil([&] { return !table->IsRunning; }, 1800));
    // Points tell a pocket from a fall onto "wall4", which ends a run without paying.
    EXPECT_GT(Data().New, 0) << "the run ended in a pocket";
    RunFor(2);
    // Whether a level was passed depends on the ball's path, so the panel is closed only if it
    // opened.
    if (Panel("GetPiecePanel")) CloseRewardPanel();
    ASSERT_TRUE(RunUntil([&] { return table->Rigidbody->node()->localPosition() == PinballPanel::kBallRest; }, 300));
    EXPECT_TRUE(gate->isTrigger) << "the next ball finds the gate open";
}

// A bounce into the next pocket or onto "wall4" after a pocket is not a second ending.
TEST_F(PinballTableTest, OnePocketEndsTheRun) {
    Data().Count = 4;
    PinballPanel* table = Launched();
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(table->IsRunning);
    // Pocket 3 at combo 1 and bet 1 pays 5. If the later contacts counted, pocket 4 would add
    // points and "wall4" would give a ball back.
    table->OnBallContact("3");
    table->OnBallContact("4");
    table->OnBallContact("wall4");
    EXPECT_EQ(Data().New, 5);
    EXPECT_EQ(Data().Count, 3);
    EXPECT_EQ(Played("PinBallFinish"), 1);
}

TEST_F(PinballTableTest, TheNinthBumperHitCompletesTheComboAndTheNextBallStartsAtOne) {
    Data().Count = 4;
    PinballPanel* table = Launched();
    ASSERT_NE(table, nullptr);
    for (int hit = 1; hit <= 9; ++hit) {
        // The combo starts at 1 and grows by one per hit, so nine hits reach 10. The names run
        // through the seven bumpers and come round again: hit 7 is bumper 1, hit 9 is bumper 3.
        table->OnBallContact("bouncinessCir" + std::to_string(hit % 7 + 1));
        EXPECT_EQ(Played("Mergelv" + std::to_string(hit)), 1) << hit;
    }
    EXPECT_EQ(table->HitCount, 10);
    // At the full combo the bumpers become triggers, so the ball passes through them instead of
    // bouncing.
    for (const std::string& name : table->ImpactList) EXPECT_TRUE(ColliderOf(*table, name)->isTrigger) << name;
    EXPECT_EQ(table->FullParent->childCount(), 0) << "the full-combo effects come 0.3 s later";
    RunFor(0.35);
    EXPECT_EQ(table->FullParent->childCount(), 7);
    // The end of the run resets the combo, removes the effects and makes the bumpers solid again.
    table->OnBallContact("wall4");
    EXPECT_EQ(table->HitCount, 1);
    EXPECT_EQ(table->FullParent->childCount(), 0);
    for (const std::string& name : table->ImpactList) EXPECT_FALSE(ColliderOf(*table, name)->isTrigger) << name;
    // A reset within the 0.3 s leaves no effects behind for the next ball.
    Release(*table, 0);
    RunFor(0.15);
    // Hitting one bumper again and again counts the same as hitting different ones.
    for (int hit = 1; hit <= 9; ++hit) table->OnBallContact("bouncinessCir1");
    table->OnBallContact("wall4");
    // Longer than the 0.3 s delay, so effects still scheduled from before the reset would have
    // appeared by now.
    RunFor(0.5);
    EXPECT_EQ(table->FullParent->childCount(), 0);
}

TEST_F(PinballTableTest, PinsAndBafflesSoundAndKick) {
    PinballPanel* table = Launched();
    ASSERT_NE(table, nullptr);
    table->OnBallContact("cir5");
    EXPECT_EQ(Played("PinballNail"), 1);
    engine::Node* baffle = table->Obstacle("baffleLeft1");
    // The baffle's centre is at (-327, -222), so the ball is off by (6, 3) and the kick is (-2,
    // -1): the baffle should reach (-329, -223) before it returns.
    table->Rigidbody->node()->SetLocalPosition({-321, -219, 0});
    table->OnBallContact("baffleLeft1");
    EXPECT_EQ(Played("PinballBaffle"), 1);
    EXPECT_EQ(table->HitCount, 1) << "a baffle is no bumper";
    RunFor(0.1);
    EXPECT_NEAR(baffle->localPosition().x, -329, 0.5);
    EXPECT_NEAR(baffle->localPosition().y, -223, 0.5);
    RunFor(0.2);
    EXPECT_EQ(baffle->localPosition(), PinballPanel::GetColliderPosition("baffleLeft1"));
    // The ball sits exactly on the centre, where the rules give no kick, so the baffle must not
    // move at all.
    table->Rigidbody->node()->SetLocalPosition({-327, -222, 0});
    table->OnBallContact("baffleLeft1");
    RunFrames(3);
    EXPECT_EQ(baffle->localPosition(), PinballPanel::GetColliderPosition("baffleLeft1")) << "no kick from the centre";
    // A name that is no pocket, bumper, pin or baffle must not end the run.
    table->OnBallContact("someOtherWall");
    EXPECT_TRUE(table->IsRunning);
}

TEST_F(PinballTableTest, ABallThatStopsEndsAsAFailedLaunch) {
    Data().Count = 4;
    PinballPanel* table = Launched();
    ASSERT_NE(table, nullptr);
    // Gravity and contacts do not move a kinematic body, so "wall4" cannot end this run and only
    // the check for a slow ball is left to do it.
    table->Rigidbody->SetBodyType(engine::BodyType2D::Kinematic);
    RunFor(PinballPanel::kSlowSeconds + 0.2);
    EXPECT_FALSE(table->IsRunning);
    // The bet of one was taken at the launch and comes back: 4 - 1 + 1 = 4.
    EXPECT_EQ(Data().Count, 4);
}

TEST_F(PinballTableTest, TheBetCyclesAndItsBannerShowsTheNewOne) {
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    // Starts from a bet of 1 and goes round the whole cycle, so the last click also covers the
    // step from 10 back to 1.
    for (const int bet : {2, 5, 10, 1}) {
        table->OnClickedMulBtn();
        EXPECT_EQ(Data().Mul, bet);
        for (const char* child : {"1", "2", "5", "10"}) {
            // Exactly one child may be visible on the button and on the banner, so the former bet
            // has to be hidden each time.
            EXPECT_EQ(game::NodeLookup::IsShown(table->Multiple->Find(child)), std::to_string(bet) == child);
            EXPECT_EQ(game::NodeLookup::IsShown(table->MultipleAnimation->Find(child)), std::to_string(bet) == child);
        }
    }
    EXPECT_TRUE(table->MultipleAnimation->activeSelf());
    // No frame runs between the four clicks, so the wait covers the banner of the last click in
    // full.
    RunFor(2.1);
    EXPECT_FALSE(table->MultipleAnimation->activeSelf()) << "the banner shows for 2 s in all";
}

TEST_F(PinballTableTest, OnlyTheFirstArrowMarkerAfterALaunchLights) {
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    engine::Node* first = table->Arrow->Find("arrow1");
    engine::Node* second = table->Arrow->Find("arrow2");
    auto sprite = [](engine::Node* n) { return n->GetComponent<engine::Image>()->sprite(); };
    table->SetArrowCollider(first);
    table->SetArrowCollider(second);
    // Entry 1 of the list is the lit picture and entry 0 the unlit one; the second marker keeps
    // the unlit one.
    EXPECT_EQ(sprite(first), table->ArrowList[1]);
    EXPECT_EQ(sprite(second), table->ArrowList[0]);
    table->ArrowIconDefault();
    table->ArrowAnimation();
    EXPECT_EQ(sprite(first), table->ArrowList[0]);
    EXPECT_TRUE(table->IsColliderArrow);
}

// Needs of 10, 20, 30, ...: a payout of 100 crosses three levels.
TEST_F(PinballTableTest, APayoutAcrossLevelsPaysEachOnceAndShowsThemInTurn) {
    Data().Count = 4;
    const int gold = Player().Gold;
    PinballPanel* table = Launched();
    ASSERT_NE(table, nullptr);
    // Sets the full combo without any bumper hits: pocket 4 then pays 10 * 10 * 1 = 100.
    table->HitCount = 10;
    table->OnBallContact("4");
    EXPECT_EQ(Data().New, 100);
    ASSERT_TRUE(RunUntil([&] { return Panel("GetPiecePanel") != nullptr; }, 300));
    // 100 points are past the level ends at 10, 30 and 60, so indexes 0 to 2 are due together.
    EXPECT_EQ(Data().Get, (std::vector<int>{0, 1, 2})) << "recorded with the payment, before the panels";
    EXPECT_EQ(Player().Gold, gold + 100 + 150) << "levels 1 and 2 pay gold";
    for (int level = 0; level < 3; ++level) CloseRewardPanel();
    EXPECT_EQ(Panel("GetPiecePanel"), nullptr);
    EXPECT_EQ(table->ProgressLevel, 3);
    // The fourth level starts at 60 and needs 50, so a total of 100 shows 100 - 60 = 40.
    EXPECT_EQ(table->ProgressText->text(), "40/50");
    table->OnClickedCloseBtn();
    RunFrames(30);
    Open();
    EXPECT_EQ(Data().Get, (std::vector<int>{0, 1, 2})) << "an opening repays nothing";
}

TEST_F(PinballTableTest, AnExactNeedShowsTheLevelFullAndPaysItOncePassed) {
    // The total equals the first need exactly. The level stays current with a full bar, and
    // nothing is paid until a later point passes it.
    Data().New = 10;
    Data().Count = 4;
    PinballPanel* table = Open();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->ProgressText->text(), "10/10");
    EXPECT_FLOAT_EQ(table->Progress->sizeDelta().x, PinballPanel::kBarWidth);
    EXPECT_TRUE(Data().Get.empty());
    Release(*table, 0);
    RunFor(0.15);
    table->OnBallContact("1");
    ASSERT_TRUE(RunUntil([&] { return Panel("GetPiecePanel") != nullptr; }, 300));
    EXPECT_EQ(Data().Get, std::vector<int>{0});
}

TEST_F(PinballTableTest, TheTopPayoutFinishesTheTrackAndClosesTheTable) {
    Data().Count = 20;
    Data().Mul = 10;
    PinballPanel* table = Launched();
    ASSERT_NE(table, nullptr);
    // The highest combo with the bet of 10 in pocket 4 gives 10 * 10 * 10 = 1000 points, enough
    // for the whole track in one payout.
    table->HitCount = game::ConfigMgr::PinballMulMax;
    table->OnBallContact("4");
    EXPECT_EQ(Data().New, 1000);
    ASSERT_TRUE(RunUntil([&] { return Panel("GetPiecePanel") != nullptr; }, 300));
    EXPECT_EQ(Data().Get.size(), 7u) << "the last level waits for its panel, so the event does not end under it";
    // Eight panels show in turn. Closing the first seven changes nothing in the record, as their
    // levels were recorded with the payout.
    for (int level = 0; level < 7; ++level) CloseRewardPanel();
    EXPECT_EQ(Data().Get.size(), 7u);
    // Taken once the other levels have been paid, so the difference is the last level's gold
    // alone.
    const int gold = Player().Gold;
    CloseRewardPanel();
    EXPECT_EQ(Data().Get.size(), 8u);
    EXPECT_EQ(Player().Gold, gold + 1500) << "the last level pays as its panel closes";
    ASSERT_TRUE(StoredPlayer());
    EXPECT_EQ(StoredPlayer()->PinballData->Get.size(), 8u) << "in the same save";
    EXPECT_EQ(Panel("PinballPanel"), nullptr) << "the event is complete";
    EXPECT_EQ(Open(), nullptr) << "and the table closes as soon as it opens";
}

}  // namespace
}  // namespace pinball_test
