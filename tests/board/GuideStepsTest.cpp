/*
 * Drives the board guide through its calls and checks which step the overlay shows, where its hole
 * and finger sit, and which flags it spends. A test lays out pieces with Open, adds a strip where
 * a step needs one, triggers the guide, lets time pass with RunFor, then reads the step's row, the
 * finger or the recorded scrolls. Loops over cases share one board and one save, so what a round
 * leaves behind is cleared or replaced before the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GuideBoardFixture.h"
#include "board/CheckerboardInfoBar.h"
#include "board/Piece.h"
#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"

namespace board_test {
namespace {

using game::BoardGuide;
using game::PieceState;

// Returns a reference into the player's data, so a test can set a flag as well as read it. A flag
// that is true stands for a guide still to come; showing or finishing that guide turns it false.
game::UserOperateData& Flags() { return game::RecordOf(game::PlayerDataManager::playerData().OperateData); }

// Compares x and y and leaves z out, since the guide lays things out on a plane. The tolerance
// absorbs the rounding of conversions between node spaces.
void ExpectNear(engine::Vec3 actual, engine::Vec3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

void ExpectNear(engine::Vec2 actual, engine::Vec3 expected, const std::string& what) {
    ExpectNear(engine::Vec3{actual.x, actual.y, 0}, expected, what);
}

class GuideStepsTest : public GuideBoardFixture {
protected:
    // A player past the board's first opening.
    void SetUp() override {
        GuideBoardFixture::SetUp();
        // With this flag still set, opening the board shows step 1, which would stand in the way
        // of the other steps. A test of that first opening sets it again before calling Open.
        Flags().firstCheckerboard = false;
    }
    engine::Node* Finger() const { return board_->Finger; }
    bool FingerShows() const { return Finger() && Finger()->activeSelf(); }
    // Without gold the mission cannot be paid, so the finger passes over the mission button and
    // goes on to pieces.
    void GoldBelowMission() { game::PlayerDataManager::playerData().Gold = 0; }
};

// --- the first-game tutorial

TEST_F(GuideStepsTest, OpeningTheBoardTheFirstTimeShowsStepOneWhateverMergeFollows) {
    // Has to be set before Open, because it is the opening itself that shows step 1.
    Flags().firstCheckerboard = true;
    Open({{22, 1000}, {29, 1000}, {30, 1001}});
    EXPECT_EQ(Step(), 1);
    // No merge step can take over before the overlay's button clears the flag.
    guide().GuideInit(1001, {});
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(Flags().firstMerge);
}

TEST_F(GuideStepsTest, StepThreeAimsAtTheNewItemAndEndsOnCell30) {
    struct Case {
        bool pieceOn29;
        int source;
        engine::Vec2 size;
        engine::Vec3 offset;
    };
    Open({{22, 1001}, {29, 1001}, {30, 1001}});
    // Both holes span the drag from source to cell 30. From 29 it runs along one row, so the hole
    // is 200 by 100 with its centre 50 to the right; from 22 it also goes one row down, so the
    // hole is 200 by 200 with its centre 50 right and 50 down. The order of the cases matters,
    // since the piece removed from 29 is not put back.
    for (const Case& c : {Case{true, 29, {200, 100}, {50, 0, 0}}, Case{false, 22, {200, 200}, {50, -50, 0}}}) {
        SCOPED_TRACE(c.pieceOn29 ? "piece on 29" : "29 empty");
        if (!c.pieceOn29) {
            board_->Pieces.Find(29)->Destroy();
            board_->DeleteIndex(29, false);
        }
        guide().GuideInit(1001, {});
        ASSERT_EQ(Step(), 3);
        const game::GuideItemConfigs& row = Row(3);
        EXPECT_EQ(row.Size.x, c.size.x);
        EXPECT_EQ(row.Size.y, c.size.y);
        ExpectNear(row.Position, CellLocal(c.source) + c.offset, "hole");
        ExpectNear(row.StartFingerPosition, CellLocal(c.source), "finger start");
        ExpectNear(row.FinishFingerPosition, CellLocal(30), "finger end");
        // Showing step 3 does not spend the flag, which is why the same merge can show the step
        // again in the second round.
        EXPECT_TRUE(Flags().firstMerge);
        // Closed here so that the next round's check for step 3 proves a new opening and not a
        // leftover one.
        mgr().CloseGuidePanel();
    }
}

TEST_F(GuideStepsTest, MergesIntoTutorialItemsShowTheirStepOnceAndClearTheirFlag) {
    struct Case {
        int itemId;
        // A pointer to member lets a row name the flag it expects to be spent, read below as
        // Flags().*c.flag.
        bool game::UserOperateData::*flag;
        int step;
        int cell;  // where the merge made the item
    };
    Open({{31, 1003}, {40, 1004}});
    for (const Case& c : {Case{1003, &game::UserOperateData::firstTool, 4, 31},
                          Case{1004, &game::UserOperateData::firstMerge1004, 10, 40}}) {
        SCOPED_TRACE(c.itemId);
        const engine::Vec3 merged = board_->GetPiecePosition(c.cell);
        guide().GuideInit(c.itemId, merged);
        EXPECT_EQ(Step(), c.step);
        EXPECT_FALSE(Flags().*c.flag);
        mgr().CloseGuidePanel();
        guide().GuideInit(c.itemId, merged);
        EXPECT_FALSE(Showing()) << "a second merge shows nothing";
    }
    // The rows belong to the manager and not to the overlay, so the positions written when a step
    // was shown can still be read after it closed.
    ExpectNear(Row(4).Position, CellLocal(31) + engine::Vec3{-100, 50, 0}, "step 4 hole");
    ExpectNear(Row(4).FingerPosition, CellLocal(31), "step 4 finger");
    ExpectNear(Row(10).Position, CellLocal(40), "step 10 hole");
    // The talk box stands 220 above the merged cell.
    EXPECT_NEAR(Row(10).TalkPosition.y, CellLocal(40).y + 220, 1e-3);
}

TEST_F(GuideStepsTest, TheMergeInto1002ClosesTheOverlayAndClearsFirstMerge) {
    Open({{29, 1001}, {30, 1001}});
    guide().GuideInit(1001, {});
    ASSERT_EQ(Step(), 3);
    // Step 3 is still open at this point, so the merge has an overlay to close. It also ends the
    // flag that step 3 left set.
    guide().GuideInit(1002, {});
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Flags().firstMerge);
    guide().GuideInit(1001, {});
    EXPECT_FALSE(Showing()) << "after firstMerge, a merge into 1001 shows nothing";
}

// A step that lifts a strip control waits, flag kept, while the strip has no such control:
// shown without it, the whole screen would dim with nothing left to press.
TEST_F(GuideStepsTest, StepsOnStripControlsWaitForThem) {
    Open({{31, 1012}});
    guide().strip = {};  // as before the strip is built
    guide().GuideInit(1012, {});
    guide().PieceGuideInit();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Flags().firstTask);
    EXPECT_TRUE(Flags().firstBox);

    // Two cards are laid out so that the check on Card12 also proves the guide takes the first
    // one.
    AddStrip({12, 13}, {"Chest"});
    guide().GuideInit(1012, {});
    ASSERT_EQ(Step(), 5);
    EXPECT_FALSE(Flags().firstTask);
    engine::Node* card = strip_->Find("Content/Card12");
    EXPECT_EQ(Row(5).UpTransfrom.get(), card);
    ExpectNear(Row(5).FingerPosition, LocalOf(*card) + engine::Vec3{-71, -5, 0}, "order finger");

    // Called while step 5 is still showing: step 11 takes its place without a close in between.
    guide().PieceGuideInit();
    ASSERT_EQ(Step(), 11);
    EXPECT_FALSE(Flags().firstBox);
    engine::Node* chest = strip_->Find("Chest");
    EXPECT_EQ(Row(11).UpTransfrom.get(), chest);
    // This finger is measured in the space of PrefabParent, whereas the order finger above is
    // measured in the board's.
    ExpectNear(Row(11).FingerPosition, mgr().PrefabParent->InverseTransformPoint(chest->position()), "chest finger");
}

// Step 21 lifts the tip button it points at; pressing it opens step 22, whose button closes.
TEST_F(GuideStepsTest, StepTwentyOneLiftsTheTipButtonWhichLeadsToStepTwentyTwo) {
    Open({{20, 135}});
    Flags().first135 = false;
    guide().FeierPassGuideInit();
    ASSERT_EQ(Step(), 21);
    engine::Node* tipBtn = board_->node()->Find("bg/TipBtn");
    EXPECT_EQ(Row(21).UpTransfrom.get(), tipBtn);
    ExpectNear(Row(21).FingerPosition, LocalOf(*tipBtn), "tip finger");

    game::CheckerboardInfoBar* bar = game::CheckerboardInfoBar::Of(*board_);
    ASSERT_TRUE(bar);
    board_->SetChooseIndex(20);
    bar->OnClickedTipBtn();
    ASSERT_EQ(Step(), 22);
    EXPECT_FALSE(Flags().firstCheckFeierCoin);
    mgr().GetGuidePanel()->OnClickedBtn();
    EXPECT_FALSE(Showing());
    // The same piece is still chosen, so the spent firstCheckFeierCoin flag is what keeps step 22
    // from opening again.
    bar->OnClickedTipBtn();
    EXPECT_FALSE(Showing()) << "step 22 shows once";
}

// Below the boost's release level the whole button is hidden, not only its icon.
TEST_F(GuideStepsTest, TheBoostButtonShowsFromItsReleaseLevel) {
    Open({});
    engine::Node* boost = board_->node()->Find("bg/BoostBtn");
    // The last two values sit on either side of the limit, which pins the comparison as inclusive:
    // the button is there at the release level itself.
    for (const int level : {1, game::ConfigMgr::BoostReleaseLevel - 1, game::ConfigMgr::BoostReleaseLevel}) {
        game::PlayerDataManager::playerData().Level = level;
        // The level is written straight into the save, so the bar has to be told to look at it
        // again.
        game::CheckerboardInfoBar::Of(*board_)->BoostInit();
        EXPECT_EQ(boost->activeSelf(), level >= game::ConfigMgr::BoostReleaseLevel) << "level " << level;
    }
}

// --- the hint finger

TEST_F(GuideStepsTest, AtLevelThreeOrWithAStepShowingTheFingerNeverShows) {
    GoldBelowMission();
    // Set before Open, because opening the board starts the finger without a call to FingerInit.
    game::PlayerDataManager::playerData().Level = 3;
    Open({{10, 1003}});
    // Each round has one reason to hold the finger back: level 3 with no step, then level 1 with
    // step 4 showing. Either has to be enough by itself.
    for (const bool level3 : {true, false}) {
        SCOPED_TRACE(level3 ? "level 3" : "step showing");
        game::PlayerDataManager::playerData().Level = level3 ? 3 : 1;
        if (!level3) mgr().ShowGuidePanel(4);
        guide().FingerInit();
        // Five seconds is far beyond the 1.5 or so after which the finger shows in the tests
        // below, so a finger that was merely delayed would be caught.
        RunFor(5);
        EXPECT_FALSE(FingerShows());
        // No tween under this id means that nothing is waiting to show the finger later either.
        EXPECT_EQ(engine::Tweens::PlayingCount(game::ConfigMgr::GuideCheckerboardFingerAnimationId), 0);
        mgr().CloseGuidePanel();
    }
}

TEST_F(GuideStepsTest, ClosingAStepStartsTheFingerAgain) {
    GoldBelowMission();
    Open({{17, 1003}});
    mgr().ShowGuidePanel(4);
    RunFor(2);
    EXPECT_FALSE(FingerShows());
    mgr().CloseGuidePanel();
    // One second passes before the finger's turn begins and half a second more before it moves,
    // the part FingerMove takes by itself further down; 0.05 is margin for the frame step.
    RunFor(1.0 + 0.5 + 0.05);
    ASSERT_TRUE(FingerShows());
    ExpectNear(Finger()->localPosition(), CellLocal(17) + BoardGuide::kFingerTip, "tap target");
}

TEST_F(GuideStepsTest, WithNothingToPointAtTheFingerStaysHiddenAndChoosesAgain) {
    GoldBelowMission();
    // The two pieces differ, so there is no pair to drag, and neither is a producer to tap.
    Open({{10, 1011}, {20, 1021}});
    RunFor(3.2);
    EXPECT_FALSE(FingerShows());
    // A tween still running under this id is the next try, so a target that appears later can be
    // picked up.
    EXPECT_GT(engine::Tweens::PlayingCount(game::ConfigMgr::GuideCheckerboardFingerAnimationId), 0);
}

TEST_F(GuideStepsTest, TheFingerTapsTheFirstThingToDo) {
    enum class Target { CompleteCard, Producer, MissionButton };
    struct Case {
        bool cardComplete;
        int gold;
        Target target;
    };
    game::RecordOf(game::PlayerDataManager::playerData().MissionData).MissionId = 6002;
    // The strip's own step on the mission button would take over once the gold is there.
    game::RecordOf(game::PlayerDataManager::playerData().OperateData).firstMission = false;
    Open({{10, 1011}, {17, 1003}});
    AddStrip({7, 8}, {"MissionBtn"});
    // The producer on cell 17 is there in each round, so the first case proves that a complete
    // card goes before it and the third that an affordable mission does. The card and the mission
    // are not set against each other.
    for (const Case& c : {Case{true, 0, Target::CompleteCard}, Case{false, 0, Target::Producer},
                          Case{false, 1000000, Target::MissionButton}}) {
        SCOPED_TRACE(static_cast<int>(c.target));
        // Card8 is the second card, so the guide has to look past Card7 to find the complete one.
        guide().strip.isComplete = [&c](const engine::Node& card) { return c.cardComplete && card.name() == "Card8"; };
        game::PlayerDataManager::playerData().Gold = c.gold;
        // Starts the wait anew, so each round is timed from the same point.
        guide().FingerInit();
        RunFor(1.0 + 0.5 + 0.05);
        ASSERT_TRUE(FingerShows());
        engine::Vec3 expected = CellLocal(17);
        if (c.target == Target::CompleteCard) expected = LocalOf(*strip_->Find("Content/Card8/Btn"));
        if (c.target == Target::MissionButton) expected = LocalOf(*strip_->Find("MissionBtn"));
        ExpectNear(Finger()->localPosition(), expected + BoardGuide::kFingerTip, "tap target");
    }
}

TEST_F(GuideStepsTest, TheIdlePairDragStartsAtTheFirstNormalPiece) {
    struct Case {
        PieceState first;
        int from;
        int to;
    };
    GoldBelowMission();
    Open({{8, 1011}, {12, 1011}});
    // The drag runs between the two cells of AutoOperateList, with a normal piece as its start.
    // When 8 is disabled the direction turns round, and the finger goes from 12 to 8.
    for (const Case& c : {Case{PieceState::Normal, 8, 12}, Case{PieceState::Disable, 12, 8}}) {
        SCOPED_TRACE(c.from);
        board_->Pieces.Find(8)->Data.Status = c.first;
        board_->AutoOperateList = {8, 12};
        guide().FingerInit();
        RunFor(1.0 + 0.5 + 0.02);
        const engine::Vec3 from = CellLocal(c.from) + BoardGuide::kFingerTip;
        const engine::Vec3 to = CellLocal(c.to) + BoardGuide::kFingerTip;
        // At an even 600 units a second, the 0.02 seconds since the start cover 12 units, just
        // inside the 15 allowed.
        EXPECT_LT(engine::Vec3::Distance(Finger()->localPosition(), from), 15) << "just left the start";
        // Waits for the whole drag as the guide itself computes it, so the test holds for other
        // cell distances too.
        RunFor(BoardGuide::DragSeconds(from, to) + 0.05);
        ExpectNear(Finger()->localPosition(), to, "drag end");
        board_->AutoOperateList.clear();
    }
}

TEST_F(GuideStepsTest, AFingerDragTakesItsLengthOverSixHundredAndAtLeastAThirdOfASecond) {
    // 120 / 600 gives 0.2 seconds, which is raised to the minimum of 0.3. The next case, 600 /
    // 600, gives 1 second and is left as it is.
    EXPECT_FLOAT_EQ(BoardGuide::DragSeconds({0, 0, 0}, {120, 0, 0}), 0.3f);
    EXPECT_FLOAT_EQ(BoardGuide::DragSeconds({0, 0, 0}, {0, 600, 0}), 1.0f);
    Open({});
    const engine::Vec3 from{-300, 0, 0};
    const engine::Vec3 to{300, 0, 0};
    guide().FingerMove(from, to);
    // The finger rests for 0.5 seconds before it moves. The path is 600 long and takes 1 second,
    // so after 0.9 of it the finger must still be short of the end, and 0.15 later it must have
    // arrived.
    RunFor(0.5 + 0.9);
    EXPECT_LT(Finger()->localPosition().x, to.x + BoardGuide::kFingerTip.x - 1);
    RunFor(0.15);
    ExpectNear(Finger()->localPosition(), to + BoardGuide::kFingerTip, "drag end");
}

// --- event guides

TEST_F(GuideStepsTest, NamesWithoutAGuideDoNothing) {
    Open({}, "SandPanel");
    // The last name differs from AnnaPanel only in case, so names have to match exactly; the anna
    // flag below stays unspent.
    for (const char* name : {"SandPanel", "Nothing", "", "annapanel"}) guide().ActiveityGuide(name);
    RunFor(2);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(Flags().anna);
}

TEST_F(GuideStepsTest, AGuideWithoutItsWidgetKeepsItsFlag) {
    struct Case {
        const char* panel;
        bool game::UserOperateData::*flag;
    };
    const Case cases[] = {{"AnnaPanel", &game::UserOperateData::anna},
                          {"SportsPanel", &game::UserOperateData::sports1},
                          {"RacingPanel", &game::UserOperateData::racing},
                          {"SeabedPanel", &game::UserOperateData::seabed},
                          {"PeakPanel", &game::UserOperateData::peak},
                          // outside the event's Ing stage
                          {"HalloweenPanel", &game::UserOperateData::halloween},
                          {"ThanksGivingPanel", &game::UserOperateData::thanksgiving}};
    Open({});
    // The strip exists here but holds no cards or widgets, unlike the test above where the strip
    // itself was absent.
    AddStrip({}, {});
    for (const Case& c : cases) {
        guide().ActiveityGuide(c.panel);
        // Keeping the flag lets the guide run on a later call, once its widget is there.
        EXPECT_TRUE(Flags().*c.flag) << c.panel;
    }
    RunFor(2);
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(scrolls_.empty());
}

TEST_F(GuideStepsTest, AWidgetGuideScrollsThenShowsItsStepUnderTheWidget) {
    struct Case {
        const char* panel;
        const char* widget;
        int step;
        float below;
    };
    Open({});
    for (const Case& c : {Case{"AnnaPanel", "Anna", 53, 80}, Case{"RacingPanel", "Racing", 115, 50}}) {
        SCOPED_TRACE(c.panel);
        AddStrip({7}, {c.widget});
        guide().ActiveityGuide(c.panel);
        // The scroll has to fall between 0.75 and 0.85 seconds after the call, and the step has to
        // be up within another 0.5.
        RunFor(0.75);
        EXPECT_TRUE(scrolls_.empty());
        RunFor(0.1);
        const engine::Node* widget = strip_->Find(c.widget);
        ASSERT_EQ(scrolls_.size(), 1u);
        // The widget is the first one on the strip, at 550, so the scroll asked for is 550 - 224 =
        // 326.
        EXPECT_FLOAT_EQ(scrolls_[0], widget->localPosition().x - 224);
        RunFor(0.5);
        ASSERT_EQ(Step(), c.step);
        ExpectNear(Row(c.step).Position, LocalOf(*widget) - engine::Vec3{0, c.below, 0}, "hole");
        // The widget is still there, so it is the spent flag that stops a second scroll.
        guide().ActiveityGuide(c.panel);
        RunFor(1.5);
        EXPECT_EQ(scrolls_.size(), 1u) << "once per save";
        mgr().CloseGuidePanel();
        // The old strip goes away before the next round adds one with the same name.
        engine::Node::DestroyImmediate(strip_);
        scrolls_.clear();
    }
}

// A dialog over the board hides the strip: the step waits until it has closed, rather than
// dimming a panel it has nothing to do with.
TEST_F(GuideStepsTest, AWidgetGuideWaitsForADialogOverTheBoardToClose) {
    Open({});
    AddStrip({7}, {"Racing"});
    game::BasePanel* dialog = mgr().ShowPanel("UpdatePanel");
    ASSERT_NE(dialog, nullptr);
    guide().ActiveityGuide("RacingPanel");
    // A free board scrolls in under a second, so after three an empty list means the guide is
    // waiting and not late.
    RunFor(3);
    EXPECT_TRUE(scrolls_.empty());
    EXPECT_FALSE(Showing()) << "no step over the dialog";
    dialog->OnClickedCloseBtn();
    RunFor(1.2);
    EXPECT_EQ(scrolls_.size(), 1u);
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Step(), 115);
}

// The input mask lifts even when the board closes during the wait and drops its own calls.
TEST_F(GuideStepsTest, TheSeabedGuideMasksInputForItsScrollEvenWhenTheBoardCloses) {
    Open({});
    // A card is enough for this guide: with Card7 on the strip it spends its flag at once, while
    // the empty strip in the earlier test left the flag set.
    AddStrip({7}, {});
    guide().ActiveityGuide("SeabedPanel");
    EXPECT_FALSE(Flags().seabed);
    EXPECT_TRUE(mgr().TopMask->activeSelf());
    // Closes the board while the mask is up and before the scroll, so the guide's pending calls go
    // with it; the mask must not depend on them.
    board_->ClosePanel();
    RunFor(1.5);
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    EXPECT_FALSE(Showing()) << "the step was the closed board's";
    EXPECT_TRUE(scrolls_.empty());
}

// After step 47, 59 or 89 the overlay's button hands over to the board; without the widget
// of the second step the overlay closes instead of leaving its button looping back here.
TEST_F(GuideStepsTest, TheSecondEventStepsFollowTheirWidgetOrClose) {
    struct Case {
        int first;
        int second;
        const char* widget;
        bool withWidget;
    };
    Open({});
    for (const Case& c : {Case{47, 48, "Halloween", true}, Case{59, 60, "ThanksGiving", true}, Case{89, 90, "PeakBtn", true},
                          Case{47, 48, "Halloween", false}, Case{89, 90, "PeakBtn", false}}) {
        SCOPED_TRACE(c.first);
        AddStrip({7}, c.withWidget ? std::vector<std::string>{c.widget} : std::vector<std::string>{});
        mgr().ShowGuidePanel(c.first);
        mgr().GetGuidePanel()->OnClickedBtn();
        if (!c.withWidget) {
            EXPECT_FALSE(Showing());
        } else {
            EXPECT_TRUE(mgr().TopMask->activeSelf());
            // Shorter than for the guides that start from a panel name: the scroll, the second
            // step and the lifting of the mask are all done within 0.55 seconds.
            RunFor(0.55);
            EXPECT_EQ(Step(), c.second);
            EXPECT_FALSE(mgr().TopMask->activeSelf());
            ASSERT_EQ(scrolls_.size(), 1u);
            engine::Node* widget = strip_->Find(c.widget);
            EXPECT_FLOAT_EQ(scrolls_[0], widget->localPosition().x - 224);
            // Step 90 lifts the button itself above the overlay, while 48 and 60 place a hole 100
            // below their widget.
            if (c.second == 90) EXPECT_EQ(Row(90).UpTransfrom.get(), widget);
            else ExpectNear(Row(c.second).Position, LocalOf(*widget) - engine::Vec3{0, 100, 0}, "hole");
        }
        mgr().CloseGuidePanel();
        engine::Node::DestroyImmediate(strip_);
        scrolls_.clear();
    }
}

TEST_F(GuideStepsTest, TheLimitedOrderScrollFindsTheFirstLimitedCard) {
    struct Case {
        std::vector<int> cards;
        int expectedCard;  // -1: no scroll
    };
    Open({});
    // Order ids from 400000 to 500000 count as limited, both ends included: 399999 and 500001 just
    // miss, so the last case does not scroll. The expected number is the card's place in Content,
    // not its id.
    for (const Case& c : {Case{{12, 400000, 500000}, 1}, Case{{12, 500000}, 1}, Case{{399999, 500001, 12}, -1}}) {
        SCOPED_TRACE(c.cards[0]);
        AddStrip(c.cards, {});
        guide().ActiveityGuide("HalloweenLimitedPanel");
        // The scroll has to come between 0.9 and 1.1 seconds after the call.
        RunFor(0.9);
        EXPECT_TRUE(scrolls_.empty());
        RunFor(0.2);
        if (c.expectedCard < 0) {
            EXPECT_TRUE(scrolls_.empty());
        } else {
            ASSERT_EQ(scrolls_.size(), 1u);
            const engine::Node* card = strip_->Find("Content")->GetChild(c.expectedCard);
            // The scroll goes to the card's own x in strip space, without the 224 taken off for
            // widgets. The card at place 1 is at -300 + 250 = -50.
            EXPECT_FLOAT_EQ(scrolls_[0], strip_->InverseTransformPoint(card->position()).x);
        }
        // This guide scrolls and stops there; no step follows.
        EXPECT_FALSE(Showing());
        engine::Node::DestroyImmediate(strip_);
        scrolls_.clear();
    }
}

}  // namespace
}  // namespace board_test
