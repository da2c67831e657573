/*
 * Checks the tutorial overlay from its table of steps to the screen. A test fills a step row or
 * takes one from the manager's table, shows it by number, lets time run and inspects the overlay's
 * nodes, the lifted control and the recorded hook calls. Pressing the overlay's button then moves
 * to another step, runs a panel's operation, closes the overlay or does nothing, depending on the
 * step. Later tests cover the ways a step ends or stands aside: bad rows, covering panels and
 * owners that close.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "GuideFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "support/LogCapture.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"
#include "game/PanelOpeners.h"
#include "story/StoryRegistry.h"

namespace ui_test {
namespace {

using game::GuideItemConfigs;
using game::GuidePanel;

constexpr const char* kOverlayPath = "Canvas/GameCanvas/TopPanelParent/GuidePanel";

class GuidePanelTest : public GuideFixture {
protected:
    // The overlay is created by the first step shown and reused after that, so references from
    // earlier calls in a test point to the same panel.
    GuidePanel& Show(int index, GuideItemConfigs& row) {
        mgr().ShowGuidePanel(index, row);
        GuidePanel* guide = mgr().GetGuidePanel();
        EXPECT_NE(guide, nullptr);
        return *guide;
    }
    // Uses the row in the manager's own table, so edits a test makes to that row beforehand take
    // effect.
    GuidePanel& Show(int index) { return Show(index, mgr().GuideData.List[index]); }
    GuidePanel* Overlay() const { return mgr_->GetGuidePanel(); }
    bool Showing() const { return mgr_->GuidePanelStatus(); }
    static bool On(const engine::Node* node) { return node && node->activeSelf(); }

    // Values the two hint hooks received, in call order: false pauses a hint, true brings it back.
    std::vector<bool> arrowCalls_;
    std::vector<bool> boardFingerCalls_;
    // Has to run before the step is shown, or the first call is missed.
    void WireHints() {
        mgr().guideHooks().arrowStatus = [this](bool on) { arrowCalls_.push_back(on); };
        mgr().guideHooks().boardFingerStatus = [this](bool on) { boardFingerCalls_.push_back(on); };
    }
};

// Also fails when the node is hidden, since a frame side with the right size but switched off
// covers nothing.
void ExpectRect(const engine::Node* node, engine::Vec2 size, engine::Vec2 position) {
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->activeSelf()) << node->name();
    EXPECT_NEAR(node->size().x, size.x, 1e-3) << node->name();
    EXPECT_NEAR(node->size().y, size.y, 1e-3) << node->name();
    EXPECT_NEAR(node->localPosition().x, position.x, 1e-3) << node->name();
    EXPECT_NEAR(node->localPosition().y, position.y, 1e-3) << node->name();
}

// Turns on every part except lifting, to show that the interval holds all of them back while input
// is blocked from the first moment.
TEST_F(GuidePanelTest, AStepBlocksInputAtOnceAndShowsItsRowAfterItsInterval) {
    GuideItemConfigs row;
    row.Interval = 1.5f;
    row.IsBlack = true;
    row.Size = {200, 100};
    row.IsTalk = true;
    row.TalkPosition = {10, 400, 0};
    row.RoleType = game::CharacterType::Anna;
    row.LanguageId = 263;
    row.IsFinger = true;
    row.FingerPosition = {100, 200, 0};
    row.IsArrow = true;
    row.StartArrowPosition = {0, 300, 0};
    row.FinishArrowPosition = {0, 330, 0};
    row.IsButton = true;
    GuidePanel& guide = Show(7, row);
    EXPECT_TRUE(Showing());
    // The overlay's own Mask does the blocking during the delay, so the manager's mask is not
    // needed and must not stay up.
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    EXPECT_TRUE(On(guide.Mask));
    for (const engine::Node* n : std::initializer_list<const engine::Node*>{guide.Top, guide.Left, guide.Right, guide.Bottom, guide.Talk, guide.Finger, guide.Arrow,
                                  guide.Button->node()})
        EXPECT_FALSE(On(n)) << n->name();

    // Stops just short of the 1.5 s interval; the next run goes 0.1 s past it.
    RunFor(1.4);
    EXPECT_TRUE(On(guide.Mask));
    RunFor(0.2);
    EXPECT_FALSE(On(guide.Mask));
    // The four sides frame a 200 x 100 hole in a 1080 x 1920 screen. Top and bottom are (1920 -
    // 100) / 2 = 910 high, left and right (1080 - 200) / 2 = 440 wide. Each position is the hole's
    // edge that the side touches, such as y = 50 for the top.
    ExpectRect(guide.Top, {1080, 910}, {0, 50});
    ExpectRect(guide.Left, {440, 100}, {-100, 0});
    ExpectRect(guide.Right, {440, 100}, {100, 0});
    ExpectRect(guide.Bottom, {1080, 910}, {0, -50});
    EXPECT_TRUE(On(guide.Button->node()));
    EXPECT_TRUE(On(guide.Talk));
    EXPECT_FLOAT_EQ(guide.Talk->localPosition().y, 400);
    EXPECT_EQ(guide.TalkText->text(), "Clerk");
    EXPECT_EQ(guide.Role->sprite(), "icon/guide_role_9");
    EXPECT_EQ(guide.TalkBg->sprite(), "icon/guide_talk_3");
    EXPECT_TRUE(On(guide.Finger));
    EXPECT_TRUE(On(guide.FingerCir));
    // The hand is drawn 50 to the right of and 75 below the configured point: (100, 200) becomes
    // (150, 125).
    EXPECT_NEAR(guide.Finger->localPosition().x, 150, 1e-3);
    EXPECT_NEAR(guide.Finger->localPosition().y, 125, 1e-3);
    EXPECT_TRUE(On(guide.Arrow));
    RunFor(0.4);  // the arrow bounces between its two points
    // This is 0.5 s after the interval ended, when the arrow is at its far point; another 0.5 s
    // brings it back to the start.
    EXPECT_NEAR(guide.Arrow->localPosition().y, 330, 1.0);
    RunFor(0.5);
    EXPECT_NEAR(guide.Arrow->localPosition().y, 300, 1.0);
}

// The first step's build is still waiting for its 1.5 s when the second step, with no interval,
// takes over. After 2 s the first step's bubble and dim must not have appeared on top of it.
TEST_F(GuidePanelTest, AStepShownDuringAnEarlierDelayReplacesItsBuild) {
    GuideItemConfigs late;
    late.Interval = 1.5f;
    late.IsTalk = true;
    late.IsBlack = true;
    GuideItemConfigs now;
    now.IsFinger = true;
    Show(3, late);
    GuidePanel& guide = Show(4, now);
    // The blocking mask of the waiting step goes as soon as the new step is shown.
    EXPECT_FALSE(On(guide.Mask));
    RunFor(2.0);
    EXPECT_EQ(guide.Index, 4);
    EXPECT_FALSE(On(guide.Talk));
    EXPECT_FALSE(On(guide.Top));
    EXPECT_TRUE(On(guide.Finger));
}

// The icon depends on the step as well as the speaker: Anna has role icon 200 at step 214 but icon
// 9 at step 7. Bubble and text colour depend on the speaker alone.
TEST_F(GuidePanelTest, SpeakerIconsAndBubblesFollowTheStepAndTheSpeaker) {
    struct Case {
        int step;
        game::CharacterType role;
        const char* icon;
        const char* bubble;
        engine::Color text;
    };
    const engine::Color warm{163 / 255.0f, 71 / 255.0f, 26 / 255.0f, 1};
    const engine::Color cool{87 / 255.0f, 89 / 255.0f, 127 / 255.0f, 1};
    using T = game::CharacterType;
    for (const Case& c : {Case{180, T::Feier, "icon/guide_role_0_1", "icon/guide_talk_2", cool},
                          Case{204, T::Queen, "icon/guide_role_0_2", "icon/guide_talk_1", warm},
                          Case{214, T::Anna, "icon/guide_role_200", "icon/guide_talk_3", cool},
                          Case{225, T::None, "icon/guide_role_0", "icon/guide_talk_1", warm},
                          Case{5, T::Paul, "icon/guide_role_3", "icon/guide_talk_1", warm},
                          Case{191, T::Olivia, "icon/guide_role_26", "icon/guide_talk_2", cool}}) {
        SCOPED_TRACE(c.step);
        const int role = static_cast<int>(c.role);
        EXPECT_EQ(GuidePanel::RoleIcon(c.step, role), c.icon);
        EXPECT_EQ(GuidePanel::TalkBgSprite(role), c.bubble);
        const engine::Color color = GuidePanel::TalkColor(role);
        // Red and blue are enough to tell the warm colour from the cool one.
        EXPECT_FLOAT_EQ(color.r, c.text.r);
        EXPECT_FLOAT_EQ(color.b, c.text.b);
    }
}

// The long slide covers 1200 units in 2 s, or 600 a second. A slide of 120 units would take 0.2 s
// at that rate but gets 0.3 s, so a short one does not flash by.
TEST_F(GuidePanelTest, TheSlidingFingerRunsFromStartToFinishAtItsSpeedAndRepeats) {
    EXPECT_FLOAT_EQ(GuidePanel::SlideSeconds({0, 0, 0}, {120, 0, 0}), 0.3f);
    EXPECT_FLOAT_EQ(GuidePanel::SlideSeconds({0, 0, 0}, {0, -1200, 0}), 2.0f);

    GuideItemConfigs row;
    row.IsFinger = true;
    // Turning this off selects the sliding finger, which goes without the tap circle.
    row.IsFingerAnimation = false;
    row.StartFingerPosition = {0, 0, 0};
    row.FinishFingerPosition = {0, -1200, 0};
    GuidePanel& guide = Show(2, row);
    EXPECT_FALSE(On(guide.FingerCir));
    // The finger rests at its start for about half a second, so it has hardly moved here. The
    // tolerance of 15 allows for a frame or so of travel at 600 units a second.
    RunFor(0.52);
    EXPECT_NEAR(guide.Finger->localPosition().x, 50, 1.0);
    EXPECT_NEAR(guide.Finger->localPosition().y, -75, 15.0);
    // Two more seconds complete the slide: -1200 plus the hand's offset of -75 gives -1275.
    RunFor(2.0);
    EXPECT_NEAR(guide.Finger->localPosition().y, -1275, 15.0);
    RunFor(0.45);  // held, then fading out
    EXPECT_LT(guide.FingerIcon->color().a, 0.5f);
    // The finger is opaque again, so a new round has begun.
    RunFor(0.3);
    EXPECT_FLOAT_EQ(guide.FingerIcon->color().a, 1.0f);
}

// A lifted control gets a canvas with its own sorting order, which draws it above the dim. The
// overlay must take that canvas away afterwards, but only if it was the one that added it.
TEST_F(GuidePanelTest, LiftingGivesTheControlItsOwnCanvasUntilTheStepEndsAndClosingLeavesNoMask) {
    WireHints();
    engine::Node* control = mgr().node()->AddChild("PlayBtn");
    GuideItemConfigs row;
    row.IsUp = row.IsBlack = true;
    row.UpTransfrom = control->handle();
    GuidePanel& guide = Show(0, row);
    // The top side alone covers the screen: 1920 high and standing on y = -960, the lower edge.
    ExpectRect(guide.Top, {1080, 1920}, {0, -960});
    // One even dim: the hole's other sides would darken their part a second time.
    for (const engine::Node* side : {guide.Left, guide.Right, guide.Bottom}) EXPECT_FALSE(On(side)) << side->name();
    const auto* lifted = control->GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting());
    EXPECT_EQ(lifted->sortingOrder(), GuidePanel::kLiftedSortingOrder);
    EXPECT_EQ(arrowCalls_, std::vector<bool>{false});
    EXPECT_TRUE(boardFingerCalls_.empty());  // the board is not showing

    mgr().CloseGuidePanel();
    // The removal of the canvas is given one frame to take effect.
    RunFrames(1);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    EXPECT_EQ(control->GetComponent<engine::Canvas>(), nullptr);
    EXPECT_EQ(arrowCalls_, (std::vector<bool>{false, true}));

    // A control with a canvas of its own keeps it: the overlay added nothing to take away.
    auto* own = control->AddComponent<engine::Canvas>();
    Show(0, row);
    mgr().CloseGuidePanel();
    RunFrames(1);
    // Compares addresses, so a canvas removed and added again would not pass.
    EXPECT_EQ(control->GetComponent<engine::Canvas>(), own);
}

// A lifting step that also frames a hole dims the screen evenly once, and its finger and
// arrow draw above the control it lifts.
TEST_F(GuidePanelTest, ALiftingStepDimsTheScreenOnceAndPointsAboveTheLiftedControl) {
    engine::Node* control = mgr().node()->AddChild("FreeChest");
    GuideItemConfigs row;
    row.IsUp = row.IsBlack = row.IsFinger = row.IsArrow = true;
    // A hole size is set on purpose: lifting takes precedence over it.
    row.Size = {200, 100};
    row.UpTransfrom = control->handle();
    GuidePanel& guide = Show(0, row);
    ExpectRect(guide.Top, {1080, 1920}, {0, -960});
    for (const engine::Node* frame : {guide.Left, guide.Right, guide.Bottom}) EXPECT_FALSE(On(frame)) << frame->name();
    const auto* lifted = control->GetComponent<engine::Canvas>();
    ASSERT_NE(lifted, nullptr);
    for (const engine::Node* pointer : {guide.Finger, guide.Arrow}) {
        const auto* above = pointer->GetComponent<engine::Canvas>();
        ASSERT_NE(above, nullptr) << pointer->name();
        EXPECT_TRUE(above->overrideSorting()) << pointer->name();
        EXPECT_GT(above->sortingOrder(), lifted->sortingOrder()) << pointer->name();
    }
}

// A lifted HUD button left with its canvas is drawn and pressed over every later dialog.
TEST_F(GuidePanelTest, NoControlStaysLiftedOnceItsStepIsGone) {
    // The two passes end the step in different ways: another step replaces it, or the overlay's
    // node is switched off directly. The second never calls CloseGuidePanel before the check, so
    // the clean-up may not depend on that call.
    for (const bool overAnother : {true, false}) {
        SCOPED_TRACE(overAnother ? "another step shown over it" : "the overlay put away");
        engine::Node* first = mgr().node()->AddChild("HalloweenBtn");
        engine::Node* second = mgr().node()->AddChild("PlayBtn");
        GuideItemConfigs row, other;
        row.IsUp = other.IsUp = true;
        row.UpTransfrom = first->handle();
        other.UpTransfrom = second->handle();
        Show(0, row);
        // Makes sure the button really was lifted; otherwise the check for no canvas below would
        // prove nothing.
        ASSERT_NE(first->GetComponent<engine::Canvas>(), nullptr);
        if (overAnother) Show(1, other);
        else Overlay()->node()->SetActive(false);
        RunFrames(1);
        EXPECT_EQ(first->GetComponent<engine::Canvas>(), nullptr);
        mgr().CloseGuidePanel();
        RunFrames(1);
        EXPECT_EQ(second->GetComponent<engine::Canvas>(), nullptr);
    }
}

// The finger hook is called only if the board is on screen, unlike the arrow hook, which the
// lifting test sees called without it. The hint comes back when the step closes.
TEST_F(GuidePanelTest, TheBoardsIdleFingerIsPausedOnlyWhileTheBoardShows) {
    WireHints();
    mgr().ShowPlainPanel("CheckerboardPanel");
    // The table's row has no control until a feature sets one at run time; the test does that
    // here.
    mgr().GuideData.List[5].UpTransfrom = mgr().node()->AddChild("FirstCard")->handle();
    Show(5);
    EXPECT_EQ(boardFingerCalls_, std::vector<bool>{false});
    mgr().CloseGuidePanel();
    EXPECT_EQ(boardFingerCalls_, (std::vector<bool>{false, true}));
}

// One press of the overlay's button and what should follow.
struct ClickCase {
    int step;
    const char* panel;  // a cached panel for the step, or empty
    bool closes;
    int indexAfter;  // while still showing
    int operationsRun;
};

// Covers the outcomes of a press. Steps 41, 50 and 129 go on to the next number, 0, 25, 32 and 240
// stay as they are, and others close. Step 47 appears twice because its outcome depends on the
// board: without it the step closes, with it the registered operation runs and the step stays.
TEST_F(GuidePanelTest, TheOverlayButtonRunsTheActionOfItsStep) {
    int ran = 0;
    auto& hooks = mgr().guideHooks();
    // Operations are registered by panel and name. Step 184 has its panel open but no operation
    // registered, which is the case that logs "not wired" and closes.
    hooks.SetPanelOperation("AlicePanel", "TwoGuideInit", [&ran](game::BasePanel&) { ++ran; });
    hooks.SetPanelOperation("CheckerboardPanel", "HalloweenGuideInit", [&ran](game::BasePanel&) { ++ran; });
    for (const ClickCase& c : {ClickCase{0, "", false, 0, 0},        ClickCase{240, "", false, 240, 0},
                               ClickCase{22, "", true, 0, 0},        ClickCase{41, "", false, 42, 0},
                               ClickCase{50, "", false, 51, 0},      ClickCase{129, "", false, 130, 0},
                               ClickCase{25, "", false, 25, 0},      ClickCase{32, "", false, 32, 0},
                               ClickCase{23, "", true, 0, 0},        ClickCase{47, "", true, 0, 0},
                               ClickCase{59, "", true, 0, 0},        ClickCase{89, "", true, 0, 0},
                               ClickCase{182, "AlicePanel", false, 182, 1},
                               ClickCase{184, "AlicePanel", true, 0, 0},  // cached, but not wired yet
                               ClickCase{47, "CheckerboardPanel", false, 47, 1},
                               ClickCase{172, "", true, 0, 0}}) {
        SCOPED_TRACE(c.step);
        // Reset for each row, since the expected count is for one press.
        ran = 0;
        if (*c.panel) mgr().ShowPlainPanel(c.panel);
        testing_support::LogCapture log;
        mgr().GuideData.List[c.step].IsButton = true;  // each step here is pressed through its button
        GuidePanel& guide = Show(c.step);
        guide.OnClickedBtn();
        EXPECT_EQ(Showing(), !c.closes);
        if (!c.closes) {
            EXPECT_EQ(guide.Index, c.indexAfter);
        }
        EXPECT_EQ(ran, c.operationsRun);
        EXPECT_EQ(log.Contains("not wired"), c.step == 184);
        mgr().CloseGuidePanel();
        if (*c.panel) Close(c.panel);
        // Lets the closings finish, so that a panel from this row does not influence the next one.
        RunFor(0.5);
    }
    // A panel kept in the cache but closed is as good as missing: the step closes, nothing runs.
    mgr().ShowPlainPanel("AlicePanel");
    Close("AlicePanel");
    RunFor(0.5);
    ran = 0;
    mgr().GuideData.List[182].IsButton = true;
    Show(182).OnClickedBtn();
    // Registering the operation is not enough; the panel also has to be open.
    EXPECT_FALSE(Showing());
    EXPECT_EQ(ran, 0);
}

TEST_F(GuidePanelTest, ClosingStepsThatEndAnEventDropItsPopUp) {
    // Put in first, so that its absence after the press shows a removal.
    mgr().InsertBulletBoxSham("SeabedPanel");
    Show(42).OnClickedBtn();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(mgr().bulletBoxes().Contains("SeabedPanel"));
}

// The piece sits at (-100, 200). Step 2 is filled from it: the hole's centre lies 50 lower at y =
// 150, and the finger slides from 200 down to 100. The press also clears firstCheckerboard, so
// this introduction counts as done.
TEST_F(GuidePanelTest, TheFirstBoardStepAimsTheNextStepAtThePieceInCell22) {
    engine::Node* piece = mgr().node()->AddChild("Piece22");
    piece->SetLocalPosition({-100, 200, 0});
    int askedCell = -1;
    // Notes the cell asked for and hands out the same piece whatever the number.
    mgr().guideHooks().boardPiece = [&](int cell) {
        askedCell = cell;
        return piece;
    };
    GuidePanel& guide = Show(1);
    guide.OnClickedBtn();
    EXPECT_EQ(askedCell, 22);
    EXPECT_FALSE(game::PlayerDataManager::playerData().OperateData->firstCheckerboard);
    EXPECT_EQ(guide.Index, 2);
    const GuideItemConfigs& two = mgr().GuideData.List[2];
    EXPECT_NEAR(two.Position.x, -100, 1e-3);
    EXPECT_NEAR(two.Position.y, 150, 1e-3);
    EXPECT_NEAR(two.StartFingerPosition.y, 200, 1e-3);
    EXPECT_NEAR(two.FinishFingerPosition.y, 100, 1e-3);
    RunFor(1.0);
    // The left side ends at x = -150, the hole's left edge, so it is 540 - 150 = 390 wide. With
    // its centre at -100 the hole is 100 wide, and 200 high from y = 50 to 250.
    ExpectRect(guide.Left, {390, 200}, {-150, 150});
    EXPECT_TRUE(On(guide.Finger));
}

// Step 55 takes its bubble position from step 54 at the moment of the press, so the bubble does
// not jump. Pressing step 55 ends the pair.
TEST_F(GuidePanelTest, Step54HandsItsBubblePositionToStep55) {
    mgr().GuideData.List[54].TalkPosition = {12, 345, 0};
    GuidePanel& guide = Show(54);
    guide.OnClickedBtn();
    EXPECT_EQ(guide.Index, 55);
    EXPECT_FLOAT_EQ(mgr().GuideData.List[55].TalkPosition.y, 345);
    guide.OnClickedBtn();
    EXPECT_FALSE(Showing());
}

// The start-up step takes its arrow from the play button's position: at y = -800 the arrow runs
// from 127 above it to 157 above it, or from -673 to -643.
TEST_F(GuidePanelTest, ANewGameShowsStepZeroOnThePlayButtonOnce) {
    engine::Node* play = mgr().node()->AddChild("PlayBtn");
    play->SetLocalPosition({300, -800, 0});
    int loginUpdates = 0;
    mgr().guideHooks().playButton = [play] { return play; };
    mgr().guideHooks().setLoginBtnStatus = [&loginUpdates] { ++loginUpdates; };
    mgr().GuideInit();
    EXPECT_EQ(loginUpdates, 1);
    // Input is blocked from the call until the step appears, so no tap slips in between.
    EXPECT_TRUE(mgr().TopMask->activeSelf());
    RunFor(0.35);
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    ASSERT_TRUE(Showing());
    GuidePanel& guide = *Overlay();
    EXPECT_EQ(guide.Index, 0);
    EXPECT_TRUE(On(guide.Arrow));
    EXPECT_NEAR(guide.Arrow->localPosition().x, 300, 1e-3);
    EXPECT_NEAR(mgr().GuideData.List[0].StartArrowPosition.y, -800 + 127, 1e-3);
    EXPECT_NEAR(mgr().GuideData.List[0].FinishArrowPosition.y, -800 + 157, 1e-3);
    EXPECT_NE(play->GetComponent<engine::Canvas>(), nullptr);
    guide.OnClickedBtn();  // step 0's own button does nothing
    EXPECT_TRUE(Showing());

    mgr().CloseGuidePanel();
    // Cleared by hand to stand for a game past its first start. GuideInit must then do nothing at
    // all, including the login update.
    game::PlayerDataManager::playerData().OperateData->firstCanvas = false;
    mgr().GuideInit();
    RunFor(0.5);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(loginUpdates, 1);
}

// Steps are looked up by position, so each row's Index has to match its place in the list. Text
// that cannot be used must still give a full list of 250 rows, because the game indexes it without
// asking.
TEST_F(GuidePanelTest, TheShippedStepsNumberFromZeroAndBadRowsFallBackToNewRows) {
    const auto& shipped = mgr().GuideData.List;
    ASSERT_EQ(shipped.size(), 250u);
    for (int i = 0; i < 250; ++i) EXPECT_EQ(shipped[i].Index, i);
    EXPECT_TRUE(shipped[0].IsUp && shipped[0].IsArrow);
    EXPECT_TRUE(shipped[22].IsButton);  // a step whose button acts shows it

    struct Case {
        const char* text;
        bool logs;
    };
    for (const Case& c : {Case{"not json", true}, Case{R"({"List": 3})", true}, Case{R"({"List": []})", true},
                          Case{R"({"List": [{"Index": 0, "Interval": "soon", "IsTalk": true, "Size": [1],
                                             "RoleType": 99, "LanguageId": 1e20}]})",
                               true}}) {
        SCOPED_TRACE(c.text);
        testing_support::LogCapture log;
        const auto configs = game::GuideConfigs::FromText(c.text);
        EXPECT_EQ(configs.List.size(), 250u);
        EXPECT_EQ(log.Problems() > 0, c.logs);
        const GuideItemConfigs& first = configs.List[0];
        EXPECT_FLOAT_EQ(first.Interval, 0);
        EXPECT_EQ(first.RoleType, game::CharacterType::None);
        EXPECT_EQ(first.LanguageId, 0);
        EXPECT_FLOAT_EQ(first.Size.x, 0);
        // This flag defaults to true, so a row filled with zeros would be wrong too.
        EXPECT_TRUE(first.IsAnimation);
    }
    // A list that is too short keeps the rows it has.
    EXPECT_TRUE(game::GuideConfigs::FromText(R"({"List": [{"IsTalk": true}]})").List[0].IsTalk);
}

// A step with nothing on it, or one that dims everything to lift a control that is not there,
// would leave the player under an overlay that nothing ends: it logs and closes instead.
TEST_F(GuidePanelTest, AStepWithNothingToShowOrPressLogsAndCloses) {
    engine::Node* hidden = mgr().node()->AddChild("HiddenBtn");
    hidden->SetActive(false);
    engine::Node* shown = mgr().node()->AddChild("ShownBtn");
    // fill sets up the row; shows tells whether the step should stay on screen.
    struct Case {
        const char* name;
        std::function<void(GuideItemConfigs&)> fill;
        bool shows;
    };
    // A bubble alone is enough to stay. A button alone is not, because it draws nothing, but it
    // does rescue a lift without a control, since the dim can then be pressed away. A hidden
    // control counts as no control.
    const std::vector<Case> cases{
        {"every flag off", [](GuideItemConfigs&) {}, false},
        {"lifting nothing", [](GuideItemConfigs& r) { r.IsUp = r.IsTalk = true; }, false},
        {"lifting a hidden control", [hidden](GuideItemConfigs& r) { r.IsUp = true; r.UpTransfrom = hidden->handle(); }, false},
        {"lifting a shown control", [shown](GuideItemConfigs& r) { r.IsUp = true; r.UpTransfrom = shown->handle(); }, true},
        {"lifting nothing, with its button", [](GuideItemConfigs& r) { r.IsUp = r.IsButton = true; }, true},
        {"only a bubble", [](GuideItemConfigs& r) { r.IsTalk = true; }, true},
        {"only its button, an invisible sheet", [](GuideItemConfigs& r) { r.IsButton = true; }, false},
        {"a bubble with its button", [](GuideItemConfigs& r) { r.IsTalk = r.IsButton = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuideItemConfigs before;
        before.IsButton = true;
        // This step has only a button, so by the same rule it closes itself. Step 6 then meets an
        // overlay that exists but has already been put away.
        Show(3, before);
        GuideItemConfigs row;
        c.fill(row);
        testing_support::LogCapture log;
        Show(6, row);
        EXPECT_EQ(Showing(), c.shows);
        EXPECT_EQ(log.Saw("step 6 has nothing to show or press"), !c.shows);
        EXPECT_FALSE(mgr().TopMask->activeSelf());
        mgr().CloseGuidePanel();
    }
}

// Every step that the game's own code shows has something on it once its feature has set
// its control; the controls are stood in for by a shown node.
TEST_F(GuidePanelTest, EveryStepTheGameShowsLeadsSomewhere) {
    engine::Node* control = mgr().node()->AddChild("AnyControl");
    for (const int step : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 21, 22, 23, 24, 32, 33, 34, 35, 36, 37, 41,
                           42, 47, 48, 53, 56, 59, 60, 89, 90, 98, 100, 101, 102, 103, 104, 105, 106, 107, 108, 115}) {
        // A copy, so the table keeps its rows as shipped.
        GuideItemConfigs row = mgr().GuideData.List[step];
        row.UpTransfrom = control->handle();
        // Asks the rule directly instead of showing each step, so no overlay or timing is
        // involved.
        EXPECT_TRUE(GuidePanel::LeadsSomewhere(row)) << "step " << step;
        EXPECT_TRUE(!row.IsTalk || row.LanguageId > 0) << "step " << step << " talks without a text";
    }
}

// A step belongs to its panel: while another panel lies over it the step stands aside (hidden,
// its control dropped back) and comes back once its panel is on top again; it ends with its
// panel. However the owner is known, the rules are the same.
TEST_F(GuidePanelTest, AStepStandsAsideUnderAnotherPanelAndEndsWithItsOwn) {
    // One way in which the overlay can learn the step's owner, combined with the order in which
    // the panels opened.
    struct Case {
        const char* name;
        bool lifts;         // the step lifts a control of its panel
        bool acting;        // asked for by the panel's own code (its opening's end)
        bool coveredFirst;  // the other panel opened before the step was asked for
    };
    const std::vector<Case> cases{
        {"asked for by its panel", false, true, false},
        {"asked for while its panel is on top", false, false, false},
        {"lifting its panel's control under the other", true, false, true},
        {"its opening ended after the other opened", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BasePanel* owner = mgr().ShowPanel("DialogA");
        // The panel is cached between passes, so its button may exist already and is used again.
        engine::Node* control = owner->node()->Find("Btn") ? owner->node()->Find("Btn") : owner->node()->AddChild("Btn");
        GuideItemConfigs row;
        row.IsTalk = true;
        row.IsUp = c.lifts;
        // A step that lifts nothing gets the button instead, so every row has something to press.
        row.IsButton = !c.lifts;
        row.UpTransfrom = control->handle();
        auto lifted = [control] { return control->GetComponent<engine::Canvas>() != nullptr; };
        if (c.coveredFirst) mgr().ShowPanel("DialogB");
        if (c.acting) {
            // The step asked for while this object lives belongs to the given panel, even if
            // another panel is on top. It needs a name: a temporary would be gone before the next
            // line ran.
            const GuidePanel::Acting acting(owner);
            mgr().ShowGuidePanel(6, row);
        } else {
            mgr().ShowGuidePanel(6, row);
        }
        RunFrames(1);
        // When the other panel opened first, the step has never been visible up to this point, yet
        // it must still appear once that panel closes.
        if (!c.coveredFirst) {
            EXPECT_TRUE(Showing());
            mgr().ShowPanel("DialogB");
            RunFrames(1);
        }
        EXPECT_FALSE(Showing()) << "no step over the other panel";
        EXPECT_FALSE(lifted());
        Close("DialogB");
        RunFor(1);
        EXPECT_TRUE(Showing()) << "back over its own panel";
        // It is the step that was set aside, not a fresh one, and a lifted control is lifted
        // again.
        EXPECT_EQ(Overlay()->Index, 6);
        EXPECT_EQ(lifted(), c.lifts);
        Close("DialogA");
        RunFor(1);
        EXPECT_FALSE(Showing()) << "it ends with its panel";
        EXPECT_FALSE(lifted());
        // Reopening the owner checks that the step was forgotten and not merely hidden along with
        // it.
        mgr().ShowPanel("DialogA");
        RunFrames(1);
        EXPECT_FALSE(Showing()) << "and does not come back with it";
        Close("DialogA");
        RunFor(1);
    }
}

// A step of the town and its top bar stands aside under any panel and ends only when its
// feature ends it.
TEST_F(GuidePanelTest, ATownStepStandsAsideUnderAnyPanel) {
    // The button hangs on the manager's root node and not in a panel, which makes this a step of
    // the town.
    engine::Node* hudButton = mgr().node()->AddChild("HudBtn");
    GuideItemConfigs row;
    row.IsTalk = row.IsUp = true;
    row.UpTransfrom = hudButton->handle();
    mgr().ShowGuidePanel(6, row);
    RunFrames(1);
    ASSERT_TRUE(Showing());
    mgr().ShowPanel("DialogA");
    RunFrames(1);
    EXPECT_FALSE(Showing());
    EXPECT_EQ(hudButton->GetComponent<engine::Canvas>(), nullptr) << "the top bar's button drops under the panel";
    Close("DialogA");
    RunFor(1);
    EXPECT_TRUE(Showing());
    EXPECT_NE(hudButton->GetComponent<engine::Canvas>(), nullptr);
    mgr().CloseGuidePanel();
    // Opening and closing a panel is what brings back a step standing aside, so doing it again
    // shows that closing also dropped the remembered step.
    mgr().ShowPanel("DialogA");
    Close("DialogA");
    RunFor(1);
    EXPECT_FALSE(Showing()) << "an ended step stays ended";
}

// The table holds steps 0 to 249, so 250 is the first number past its end. The numbers are checked
// before the overlay is created, which is why none exists afterwards.
TEST_F(GuidePanelTest, AStepOutsideTheTableShowsNothingAndLeavesNoMask) {
    testing_support::LogCapture log;
    mgr().ShowGuidePanel(250);
    mgr().ShowGuidePanel(-1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    EXPECT_TRUE(log.Contains("no tutorial step 250"));
    mgr().CloseGuidePanel();  // nothing to close
}

// The runner passes a step or plot number as text. An empty argument is refused for both panels,
// and so is plot 6005, which has no lines.
TEST_F(GuidePanelTest, TheRunnersOpenStepShowsAStepAndTheDialoguePanel) {
    std::string error;
    EXPECT_TRUE(game::PanelOpeners::Open(mgr(), "GuidePanel", "22", error)) << error;
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Overlay()->Index, 22);
    EXPECT_FALSE(game::PanelOpeners::Open(mgr(), "GuidePanel", "", error));
    // The runner opens it with a plot's lines, as the story does; a plot without any leaves it shut.
    game::StoryRegistry::Register();
    // The plot files have to be in the test's assets before a dialogue is asked for.
    std::filesystem::copy(std::filesystem::path(MG_ASSET_DIR) / "plot", assets_ / "plot", std::filesystem::copy_options::recursive);
    EXPECT_FALSE(game::PanelOpeners::Open(mgr(), "DialoguePanel", "6005", error));
    EXPECT_FALSE(game::PanelOpeners::Open(mgr(), "DialoguePanel", "", error));
    EXPECT_TRUE(game::PanelOpeners::Open(mgr(), "DialoguePanel", "6000", error)) << error;
    RunFor(1.0);
    EXPECT_TRUE(mgr().IsPanelActive("DialoguePanel")) << "its first line waits for a tap";
    // Opened with an empty list while already on screen. The panel must close by itself, since
    // without a line there is nothing the player could tap to end it.
    mgr().ShowDialoguePanel({}, false, nullptr);
    EXPECT_TRUE(mgr().IsPanelActive("DialoguePanel"));
    RunFor(1.0);  // no lines: the bars come in and leave
    EXPECT_FALSE(mgr().IsPanelActive("DialoguePanel"));
    EXPECT_FALSE(mgr().TopMask->activeSelf());
}

}  // namespace
}  // namespace ui_test
