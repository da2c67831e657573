/*
 * Plays short, hand-made step lists and checks when steps start, how often they advance and how a
 * list ends. Play sets the item and phase, attaches the plot and starts its first step. Marker
 * makes the start of a step visible in the town, and Hold parks the list so that Count can be read
 * at rest. Tests that play several lists must clear up between them, because markers, overlay and
 * director are shared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StoryFixture.h"
#include "game/GameMgr.h"
#include "engine/Graphic.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "story/CanvasPlotMode.h"
#include "story/MissionEditPanel.h"
#include "story/MissionFlow.h"
#include "story/MissionPlotEdit.h"
#include "town/SceneMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/DialoguePanel.h"

namespace story_test {
namespace {

using game::CharacterType;
using game::PlotEdit;

constexpr int kEventPlot = 8000;  // no build phase, so a list's end is quick to follow

// A step whose only action puts up one repair marker, so its start shows in the town.
PlotEdit Marker() {
    PlotEdit step;
    step.IsRepair = true;
    // One entry is enough, since MarkerUp looks at the first marker only.
    step.RepairData.List.resize(1);
    return step;
}

// A step that holds the plot well past the test's end once it starts.
PlotEdit Hold() {
    PlotEdit step;
    step.Interval = 50;
    return step;
}

class PlotRunnerTest : public StoryFixture {
protected:
    bool MarkerUp() const { return !scene().RepairList.empty() && scene().RepairList[0]->activeSelf(); }
    bool TopMask() const { return mgr().TopMask->activeSelf(); }
    // The phase and item must be set before BeginInit, which starts the first step at once. The
    // returned plot stays attached to the flow until a test stops and destroys it.
    game::MissionPlotEdit& Play(std::vector<PlotEdit> begin) {
        director_->PlotItemId = kEventPlot;
        flow().PlotExecuteType = game::OrderType::Begin;
        game::MissionPlotEdit& plot = MakePlot(std::move(begin));
        plot.BeginInit();
        return plot;
    }
};

TEST_F(PlotRunnerTest, TheStageDecidesWhenTheActionsStart) {
    struct Case {
        const char* name;
        PlotEdit step;
        // The marker must still be missing after notYet seconds and be up once started more
        // seconds have passed.
        double notYet, started;
        bool maskJustBefore;  // the interval and the 0.1 s gap after a camera move block input
    };
    PlotEdit zoom = Marker();
    zoom.Camera.OrthographicSize = 9;  // a zoom in place: 0.6 s of zoom, then 0.1 s between
    PlotEdit wait = Marker();
    wait.Interval = 2;
    PlotEdit none = Marker();
    none.Interval = 0;
    // The windows close around the expected moment: the zoom takes 0.6 + 0.1 = 0.7 s, checked at
    // 0.65 and 0.75; the interval of 2 s is checked at 1.95 and 2.05. With interval 0 no time
    // passes at all, so the marker must be up when Play returns.
    for (Case c : {Case{"zoom in place", zoom, 0.65, 0.1, true}, Case{"interval 2", wait, 1.95, 0.1, true},
                   Case{"interval 0", none, 0, 0, false}}) {
        SCOPED_TRACE(c.name);
        game::MissionPlotEdit& plot = Play({c.step, Hold()});
        EXPECT_EQ(TopMask(), c.step.Interval > 0);
        if (c.notYet > 0) {
            RunFor(c.notYet);
            EXPECT_FALSE(MarkerUp());
            EXPECT_EQ(TopMask(), c.maskJustBefore);
            RunFor(c.started);
        }
        EXPECT_TRUE(MarkerUp());
        EXPECT_FALSE(TopMask());
        // A marker left standing would make MarkerUp true at the start of the next case. The plot
        // is stopped before its node is destroyed, and a frame passes before another is made.
        scene().DeleteRepair();
        plot.Stop();
        engine::Node::Destroy(plot.node());
        RunFrames(1);
    }
}

TEST_F(PlotRunnerTest, AStepMovesThePlotOnOnce) {
    struct Case {
        const char* name;
        PlotEdit first;
    };
    // Photo and repair both report completion. If each report advanced the list, the third step
    // would start and Count would be 3.
    PlotEdit twoCalls;
    twoCalls.IsPhoto = true;
    twoCalls.Photo.IsCall = true;
    twoCalls.IsRepair = true;
    twoCalls.RepairData.IsCall = true;
    PlotEdit callingMask;
    callingMask.IsMask = true;
    callingMask.Mask.Scale = 1;
    callingMask.Mask.Speed = 20;
    callingMask.Mask.IsCall = true;
    for (const Case& c : {Case{"two calling actions", twoCalls}, Case{"a calling mask", callingMask}}) {
        SCOPED_TRACE(c.name);
        // Two holding steps follow, so that a surplus advance has a further step to start and
        // becomes visible in Count.
        game::MissionPlotEdit& plot = Play({c.first, Hold(), Hold()});
        RunFor(1);
        EXPECT_EQ(plot.Count, 2);  // the second step runs, the third waits for it
        plot.Stop();
        engine::Node::Destroy(plot.node());
        RunFrames(1);
    }
}

TEST_F(PlotRunnerTest, ACallingMaskWithACameraMoveCountsTheStepAndSkipsItsActions) {
    PlotEdit step = Marker();
    step.IsMask = true;
    step.Mask.Scale = 1;
    step.Mask.Speed = 20;
    step.Mask.IsCall = true;
    step.Camera.Position = {160, 100, 0};
    step.Camera.Time = 3;
    game::MissionPlotEdit& plot = Play({step, Hold()});
    // Outlasts the 3 s camera move and the gap after it, so a marker that was merely delayed would
    // be up by now.
    RunFor(3.5);
    EXPECT_EQ(plot.Count, 2);
    EXPECT_FALSE(MarkerUp());
}

TEST_F(PlotRunnerTest, OneCountedSoundPlaysOnceAndTheRestLoop) {
    PlotEdit step;
    step.Music.PlayMusic = {"Rain", "Fountain", "Mergelv1"};
    // Matched to PlayMusic by position: Rain has the count 1 and plays once, while Fountain and
    // Mergelv1 have no entry and loop.
    step.Music.PlayMusicCount = {1};
    Play({step, Hold()});
    RunFrames(1);
    EXPECT_EQ(Voices("Rain", false), 1);
    EXPECT_EQ(Voices("Fountain", true), 1);
    EXPECT_EQ(Voices("Mergelv1", true), 1);
    // Rules out a clip that was started a second time in the other mode.
    EXPECT_EQ(Voices("Rain", true) + Voices("Fountain", false) + Voices("Mergelv1", false), 0);
}

TEST_F(PlotRunnerTest, AListEndsWithTheOverlayFadeUnlessANextDayWasShown) {
    game::CanvasPlotMode(mgr()).ShowMissionEditPanel(kEventPlot, nullptr);
    RunFor(0.8);
    auto* overlay = game::CanvasPlotMode(mgr()).EditPanel();
    ASSERT_NE(overlay, nullptr);
    PlotEdit photo;
    photo.IsPhoto = true;
    photo.Photo.IsCall = true;
    PlotEdit nextDay;
    nextDay.IsBlackNextDay = true;
    struct Case {
        const char* name;
        PlotEdit step;
        bool fades;
    };
    for (const Case& c : {Case{"plain", photo, true}, Case{"next day", nextDay, false}}) {
        SCOPED_TRACE(c.name);
        // Switched on again for each case, because the end of the previous list may have left the
        // overlay hidden.
        overlay->node()->SetActive(true);
        Play({c.step});
        bool faded = false;
        ASSERT_TRUE(RunUntil([&] {
            // Latched on each pass, because the black image may be off again by the time the phase
            // changes. The limit of 1200 makes a list that never ends fail instead of hanging.
            faded = faded || overlay->Black->node()->activeSelf();
            return flow().PlotExecuteType != game::OrderType::Begin;
        }, 1200));
        EXPECT_EQ(faded, c.fades);
        RunFrames(1);
    }
}

TEST_F(PlotRunnerTest, ADialogueStepNamesTheQueenByHerNameThePlayerByTheDefaultNameAndKeepsTheOtherSideDimmed) {
    PlotEdit talk;
    talk.IsDialogue = true;
    auto line = [](CharacterType type, bool left, int row, bool call) {
        game::PlotDialogueEdit l;
        l.Type = type;
        l.IsLeft = left;
        l.LanguageId = row;
        l.IsCall = call;
        return l;
    };
    // Only the last line calls, so the plot must wait until all three have been read.
    talk.Dialogue = {line(CharacterType::Queen, true, 20002, false), line(CharacterType::Feier, false, 20003, false),
                     line(CharacterType::Queen, true, 20004, true)};
    game::MissionPlotEdit& plot = Play({talk, Hold()});
    RunFor(2);
    auto* panel = dynamic_cast<game::DialoguePanel*>(mgr().GetPanel("DialoguePanel"));
    ASSERT_NE(panel, nullptr);
    // Only the start of the spoken text is compared, so the rest of the language row may change.
    EXPECT_EQ(panel->LeftDesc->text().rfind("Clerk", 0), 0u) << panel->LeftDesc->text();
    EXPECT_EQ(panel->LeftIcon[0]->Find("name")->GetComponent<engine::Text>()->text(), "Queen");
    panel->OnClickedNextBtn();
    RunFor(2);
    EXPECT_EQ(panel->RightIcon[0]->Find("name")->GetComponent<engine::Text>()->text(), "Feier");
    panel->OnClickedNextBtn();
    // Kept short to catch the Queen while she is still moving in. Feier has stopped speaking but
    // stays on screen, dimmed to 93/255.
    RunFor(0.1);
    engine::Node* queen = panel->RoleNode(CharacterType::Queen);
    engine::Node* feier = panel->RoleNode(CharacterType::Feier);
    EXPECT_LT(queen->localPosition().x, -250);  // sliding in again
    EXPECT_TRUE(feier->activeSelf());
    EXPECT_FLOAT_EQ(feier->GetComponent<engine::Image>()->color().r, 93 / 255.0f);
    RunFor(2);
    panel->OnClickedNextBtn();
    RunFor(1.5);
    EXPECT_EQ(plot.Count, 2);  // the last line called
}

}  // namespace
}  // namespace story_test
