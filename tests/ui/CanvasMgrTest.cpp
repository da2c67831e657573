/*
 * Opens and closes test panels through the canvas manager and checks the order of their life-cycle
 * events, the backdrop, the masks, the opening animation and the toasts. Closed panels stay
 * cached, so a second opening takes another path than the first. The show list decides which
 * dialog carries the dim backdrop, and the checks read both together after each change.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "support/LogCapture.h"

namespace ui_test {
namespace {

using Events = std::vector<std::string>;

class CanvasMgrTest : public PanelFixture {
protected:
    // The value reaches Init through the show callback, so the event log tells which opening ran
    // it.
    void Open(const std::string& name, int value = 0) {
        mgr().ShowPanel(name, [value](game::BasePanel* p) { p->Init(value); });
    }
};

TEST_F(CanvasMgrTest, FirstOpenWakesOnceAndALaterOpenOfAnActivePanelOnlyRunsInit) {
    Open("DialogA", 1);
    Open("DialogA", 2);
    EXPECT_EQ(TestPanel::Events(), (Events{"enable", "awake", "init 1", "init 2"}));
    EXPECT_EQ(Played("WindowOpen"), 1);
    Close("DialogA");
    EXPECT_EQ(Played("WindowClose"), 1);
    // The panel was hidden but kept, so it is enabled again without a second awake, and the cache
    // still holds one panel.
    Open("DialogA", 3);
    EXPECT_EQ(TestPanel::Events(), (Events{"enable", "awake", "init 1", "init 2", "enable", "init 3"}));
    EXPECT_EQ(Played("WindowOpen"), 2);
    EXPECT_EQ(mgr().GetAllPanel().size(), 1u);
}

TEST_F(CanvasMgrTest, TheBackdropFollowsTheTopmostDialogAndSkipsTheBoardLayer) {
    // The board goes under its own parent. It stays in the show list, yet its backdrop is left on
    // whatever the dialogs above it do.
    mgr().ShowPanel(game::CanvasMgr::kCheckerboardPanel, nullptr, nullptr, mgr().BottomPanelParent);
    Open("DialogA");
    Open("DialogB");
    EXPECT_FALSE(Black("DialogA")->activeSelf());
    EXPECT_TRUE(Black("DialogB")->activeSelf());
    // Opening a dialog that is already active moves it to the end of the show list, which makes it
    // the topmost one and takes the backdrop from DialogB.
    Open("DialogA");
    EXPECT_TRUE(Black("DialogA")->activeSelf());
    EXPECT_FALSE(Black("DialogB")->activeSelf());
    EXPECT_EQ(mgr().GetShowPanelList(), (Events{"CheckerboardPanel", "DialogB", "DialogA"}));
    Close("DialogA");
    EXPECT_TRUE(Black("DialogB")->activeSelf());
    EXPECT_TRUE(Black(game::CanvasMgr::kCheckerboardPanel)->activeSelf());
    EXPECT_EQ(mgr().GetShowPanelList(), (Events{"CheckerboardPanel", "DialogB"}));
}

// A dialog that has nothing to show closes itself in its show call, as the update notice
// does; it leaves the show list, so the dialog under it keeps the dim backdrop.
TEST_F(CanvasMgrTest, ADialogThatClosesItselfWhileOpeningLeavesTheBackdropToTheDialogUnderIt) {
    Open("DialogA");
    // This callback runs inside ShowPanel, so the panel is hidden before the call that opens it
    // has returned. The manager must therefore settle the backdrop by what is still active
    // afterwards.
    mgr().ShowPanel("DialogB", [](game::BasePanel* p) {
        p->DisableInit();
        p->node()->SetActive(false);
    });
    EXPECT_TRUE(Black("DialogA")->activeSelf());
    EXPECT_EQ(mgr().GetShowPanelList(), (Events{"DialogA"}));
    Open("DialogB");
    EXPECT_TRUE(Black("DialogB")->activeSelf()) << "opened again, it shows and takes the backdrop";
    EXPECT_FALSE(Black("DialogA")->activeSelf());
}

TEST_F(CanvasMgrTest, TheBaseCloseHidesTheMaskRunsTheHideCallbackBeforeHidingAndSaves) {
    bool activeDuringHideCall = false;
    Open("DialogB");
    // The hide callback samples the panel's state at the moment it runs; true means code in it can
    // still use the open panel.
    mgr().ShowPanel("DialogA", nullptr, [&] { activeDuringHideCall = mgr().IsPanelActive("DialogA"); });
    mgr().ShowTopMask();
    Close("DialogA");
    EXPECT_TRUE(activeDuringHideCall);
    EXPECT_FALSE(Active("DialogA"));
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    // Closing also moves the panel to the first place among its siblings, behind DialogB, which
    // was opened earlier.
    EXPECT_EQ(mgr().GetPanel("DialogA")->node()->GetSiblingIndex(), 0);
    EXPECT_FALSE(Stored("save_player_data").empty());
}

TEST_F(CanvasMgrTest, ShowAniOpensBgToTheAssetScaleAndARestartCompletesTheRunningOpen) {
    Open("DialogScaled");
    engine::Node* bg = mgr().GetPanel("DialogScaled")->node()->Find("bg");
    EXPECT_FLOAT_EQ(bg->localScale().x, 0.5f);
    RunFor(0.2);
    int finished = 0;
    game::BasePanel* panel = mgr().GetPanel("DialogScaled");
    // The opening goes from 0.5 to the asset's own 0.9, not to 1. The second ShowAni finishes the
    // first at once, so its callback makes the counter 1 and the scale starts over at 0.5; the
    // second callback later adds 10, giving 11.
    panel->ShowAni([&] { ++finished; });
    panel->ShowAni([&] { finished += 10; });
    EXPECT_EQ(finished, 1);
    EXPECT_FLOAT_EQ(bg->localScale().x, 0.5f);
    RunFor(0.5);
    EXPECT_EQ(finished, 11);
    EXPECT_FLOAT_EQ(bg->localScale().x, 0.9f);
    EXPECT_FLOAT_EQ(bg->localScale().z, 0.9f);
}

TEST_F(CanvasMgrTest, APanelThatCannotBeMadeIsReportedAndLeavesNoMaskOrCacheEntry) {
    // Both names must fail in the same way: null returned, the name in the log, and nothing left
    // behind that would block touches or be returned by a later lookup.
    for (const char* name : {"Missing", "NoComponent"}) {
        SCOPED_TRACE(name);
        testing_support::LogCapture log;
        EXPECT_EQ(mgr().ShowPanel(name), nullptr);
        EXPECT_TRUE(log.Saw(name));
        EXPECT_EQ(mgr().GetPanel(name), nullptr);
        EXPECT_FALSE(mgr().TopMask->activeSelf());
        EXPECT_TRUE(mgr().GetShowPanelList().empty());
    }
}

TEST_F(CanvasMgrTest, TheMasksAndTheWaitingIndicator) {
    mgr().ShowSpecityTopMask();
    mgr().ShowSpecityTopMask();
    mgr().HideSpecityTopMask();
    EXPECT_TRUE(mgr().SpecityTopMask->activeSelf());
    // Two shows and one hide left the count at 1, so two of these three hides are surplus. The
    // count must stop at 0: at -2 the next show would not bring the mask back.
    for (int i = 0; i < 3; ++i) mgr().HideSpecityTopMask();
    EXPECT_EQ(mgr().specityTopMaskCount(), 0);
    EXPECT_FALSE(mgr().SpecityTopMask->activeSelf());
    mgr().ShowSpecityTopMask();
    EXPECT_TRUE(mgr().SpecityTopMask->activeSelf());

    mgr().ShowGuidePanel(3);  // no steps read yet: nothing shows and no mask stays up
    EXPECT_FALSE(mgr().TopMask->activeSelf());
    mgr().WaitStatus(true);
    EXPECT_TRUE(mgr().Wait->activeSelf());
}

TEST_F(CanvasMgrTest, ToastsSlideInStayAndLeaveAfterTwoSecondsEachOnItsOwn) {
    mgr().ShowText(94);
    mgr().ShowText(std::string("second"));
    engine::Node* canvas = mgr().node();
    // Toasts are added as the last children of the canvas, in the order they were asked for, while
    // the TopText template itself stays hidden.
    const int count = canvas->childCount();
    engine::Node* first = canvas->GetChild(count - 2);
    engine::Node* second = canvas->GetChild(count - 1);
    ASSERT_EQ(first->name(), "TopText");
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(mgr().TopText->activeSelf());
    EXPECT_EQ(first->Find("text")->GetComponent<engine::Text>()->text(), "Update");
    EXPECT_EQ(second->Find("text")->GetComponent<engine::Text>()->text(), "second");
    // A toast starts at -500, rests at 0 after half a second, is moving up by 1.7 seconds and is
    // gone by 2.2.
    EXPECT_FLOAT_EQ(second->localPosition().y, -500);
    RunFor(0.5);
    EXPECT_NEAR(second->localPosition().y, 0, 1e-3);
    RunFor(1.2);
    EXPECT_GT(second->localPosition().y, 0);
    RunFor(0.5);
    // Both toasts are removed from the canvas, not just hidden, so they do not pile up.
    EXPECT_EQ(canvas->childCount(), count - 2);
}

}  // namespace
}  // namespace ui_test
