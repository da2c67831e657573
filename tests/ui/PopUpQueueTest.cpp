#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "PanelFixture.h"
#include "engine/Node.h"
#include "support/LogCapture.h"

namespace ui_test {
namespace {

using Names = std::vector<std::string>;

class PopUpQueueTest : public PanelFixture {
protected:
    // A pop-up that records its run and leaves the queue only when told to.
    game::CanvasMgr::Callback PopUp(const std::string& name) {
        return [this, name] { ran.push_back(name); };
    }
    void Queue(const std::string& name) { mgr().InsertBulletBox(name, PopUp(name)); }

    Names ran;
};

TEST_F(PopUpQueueTest, OnlyALoneEntryRunsAtOnceAndRemovalsRunTheFirstSlot) {
    Queue("A");
    Queue("B");
    Queue("C");
    EXPECT_EQ(ran, (Names{"A"}));
    mgr().RemoveBulletBox("B");
    EXPECT_EQ(ran, (Names{"A", "A"}));  // A is still first and runs again
    Queue("D");
    mgr().RemoveBulletBox("A");
    EXPECT_EQ(ran.back(), "D");  // D took B's slot, ahead of C
    EXPECT_EQ(mgr().bulletBoxes().Names(), (Names{"D", "C"}));
}

TEST_F(PopUpQueueTest, TheRunNowRuleNeedsALoneSetCallbackNoBoardAndNoPlot) {
    struct Case {
        const char* what;
        bool board, plot, empty;
    };
    for (const Case& c : {Case{"board", true, false, false}, Case{"plot", false, true, false}, Case{"empty", false, false, true}}) {
        SCOPED_TRACE(c.what);
        mgr().IsPlot = c.plot;
        if (c.board) mgr().ShowPanel("AlicePanel", nullptr, nullptr, mgr().BottomPanelParent);
        mgr().InsertBulletBox("A", c.empty ? nullptr : PopUp("A"));
        EXPECT_TRUE(ran.empty());
        EXPECT_TRUE(mgr().bulletBoxes().Contains("A"));
        mgr().RemoveBulletBox("A");
        mgr().IsPlot = false;
        if (c.board) mgr().GetPanel("AlicePanel")->node()->SetActive(false);
    }
}

TEST_F(PopUpQueueTest, ABoardHoldsTheQueueUntilNextCall) {
    mgr().ShowPanel(game::CanvasMgr::kCheckerboardPanel, nullptr, nullptr, mgr().BottomPanelParent);
    Queue("A");
    EXPECT_TRUE(ran.empty());
    mgr().GetPanel(game::CanvasMgr::kCheckerboardPanel)->node()->SetActive(false);
    mgr().RemoveBulletBox(game::CanvasMgr::kNextCall);
    EXPECT_EQ(ran, (Names{"A"}));
    EXPECT_EQ(mgr().bulletBoxes().Names(), (Names{"A"}));
}

// Nothing opens over a board, a story or a panel the player opened, not even when the entry
// before it leaves; the waiting entry opens by itself once the screen is free.
TEST_F(PopUpQueueTest, WhatStandsOverTheTownHoldsTheQueueUntilTheScreenIsFree) {
    struct Case {
        const char* what;
        std::function<void()> cover, uncover;
    };
    const Case cases[] = {
        {"the main board", [this] { mgr().ShowPanel(game::CanvasMgr::kCheckerboardPanel, nullptr, nullptr, mgr().BottomPanelParent); },
         [this] { mgr().GetPanel(game::CanvasMgr::kCheckerboardPanel)->node()->SetActive(false); }},
        {"a story", [this] { mgr().IsPlot = true; }, [this] { mgr().IsPlot = false; }},
        {"a panel the player opened", [this] { mgr().ShowPanel("DialogB"); }, [this] { Close("DialogB"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ran.clear();
        c.cover();
        Queue("Before");
        Queue("A");
        mgr().RemoveBulletBox("Before");
        mgr().RemoveBulletBox(game::CanvasMgr::kNextCall);
        RunFrames(120);
        EXPECT_TRUE(ran.empty());
        c.uncover();
        RunFrames(2);
        EXPECT_EQ(ran, (Names{"A"}));
        RunFrames(120);
        EXPECT_EQ(ran, (Names{"A"})) << "it runs once per free spell";
        mgr().RemoveBulletBox("A");
    }
}

// At most three pop-ups in a row; the rest wait, none dropped, and come one at a time, each
// once a panel the player opened has closed.
TEST_F(PopUpQueueTest, ThreePopUpsInARowThenOneAfterEachOfThePlayersOwnSteps) {
    for (const std::string name : {"P1", "P2", "P3", "P4", "P5"})
        mgr().InsertBulletBox(name, [this, name] {
            ran.push_back(name);
            mgr().ShowPanel("DialogA");
        });
    // The pop-up showing closes, and its close takes its entry away.
    auto closeShown = [this] {
        const std::string shown = ran.back();  // the removal runs the next one, which grows the list
        Close("DialogA");
        mgr().RemoveBulletBox(shown);
        RunFrames(2);
    };
    auto playerStep = [this] {
        mgr().ShowPanel("DialogB");
        RunFrames(120);
        Close("DialogB");
        RunFrames(2);
    };
    closeShown();
    closeShown();
    EXPECT_EQ(ran, (Names{"P1", "P2", "P3"}));
    closeShown();
    RunFrames(120);
    EXPECT_EQ(ran.size(), 3u) << "the rest wait for the player";
    EXPECT_EQ(mgr().bulletBoxes().Names(), (Names{"P4", "P5"}));
    playerStep();
    EXPECT_EQ(ran, (Names{"P1", "P2", "P3", "P4"}));
    closeShown();
    RunFrames(120);
    EXPECT_EQ(ran.back(), "P4") << "one after each step";
    playerStep();
    EXPECT_EQ(ran.back(), "P5");
}

TEST_F(PopUpQueueTest, APlaceholderBlocksTheQueueAndThePendingChecks) {
    int checks = 0;
    mgr().SetPendingCheck("CheckBuild", [&] { ++checks; });
    mgr().InsertBulletBoxSham("AlicePanel");
    Queue("A");
    mgr().RemoveBulletBox("");
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(checks, 0);
    mgr().RemoveBulletBox("AlicePanel");
    EXPECT_EQ(ran, (Names{"A"}));
}

TEST_F(PopUpQueueTest, ThePendingChecksRunInOrderUntilOneQueuesAndOnlyWhenTheScreenIsFree) {
    const Names order = mgr().PendingCheckNames();
    ASSERT_EQ(order.size(), 12u);
    EXPECT_EQ(order.front(), "CheckBuild");
    EXPECT_EQ(order.back(), "CheckTreasuremap");
    Names seen;
    for (const std::string& name : order) mgr().SetPendingCheck(name, [&seen, name] { seen.push_back(name); });
    mgr().RemoveBulletBox("");
    EXPECT_EQ(seen, order);

    seen.clear();
    bool started = false;  // an event's check acts once per run of the event
    mgr().SetPendingCheck("CheckFeierPass", [&] {
        seen.push_back("CheckFeierPass");
        if (!std::exchange(started, true)) Queue("FeierPassPanel");
    });
    mgr().RemoveBulletBox("");
    EXPECT_EQ(seen, (Names{order.begin(), order.begin() + 6}));
    EXPECT_EQ(ran, (Names{"FeierPassPanel"}));
    mgr().RemoveBulletBox("FeierPassPanel");  // the queue is free again: a new full pass
    EXPECT_EQ(seen.size(), 18u);

    seen.clear();
    mgr().ShowPanel("DialogA");
    mgr().CheckPanelStatus("DialogB");
    mgr().CheckCheckerboardPanelStatus = true;
    mgr().CheckPanelStatus("DialogA");
    EXPECT_TRUE(seen.empty());
    mgr().CheckCheckerboardPanelStatus = false;
    mgr().CheckPanelStatus("DialogA");  // the closing panel counts as closed
    EXPECT_EQ(seen.size(), 12u);
    EXPECT_FALSE(mgr().SetPendingCheck("CheckNothing", nullptr));
}

TEST_F(PopUpQueueTest, AQueuedPopUpWithoutAPanelIsDroppedWithALogLineSoTheNextRuns) {
    testing_support::LogCapture log;
    mgr().InsertBulletBox("MailPanel", [this] { mgr().ShowPlainPanel("MailPanel"); });
    EXPECT_TRUE(log.Saw("MailPanel"));
    EXPECT_TRUE(mgr().bulletBoxes().Empty());

    Queue("A");
    mgr().InsertBulletBox("SignInPanel", [this] { mgr().ShowPlainPanel("SignInPanel"); });
    Queue("B");
    mgr().RemoveBulletBox("A");
    EXPECT_EQ(ran, (Names{"A", "B"}));
    EXPECT_EQ(mgr().bulletBoxes().Names(), (Names{"B"}));
    EXPECT_FALSE(mgr().GetPanelStatus());
    mgr().RemoveBulletBox("B");
    EXPECT_TRUE(mgr().GetPanelStatus());
}

// The queue's name and the panel its call opens often differ ("CastlePanel" opens
// "CastleStartPanel"): an entry is judged by what its own call made, not by the panel's name.
TEST_F(PopUpQueueTest, AnEntryWhoseCallMakesNoPanelIsDroppedAndOneThatWaitsOnPurposeStays) {
    struct Case {
        const char* what;
        std::vector<const char*> opens;  // the panels the first entry's call asks for
        bool dropped;
    };
    const Case cases[] = {
        {"a panel of another name that does not exist", {"CastleStartPanel"}, true},
        {"a panel of its own name that does not exist", {"Start"}, true},
        {"a missing panel, then one that exists", {"CastleStartPanel", "DialogA"}, false},
        {"a panel that exists", {"DialogA"}, false},
        {"nothing: it waits for a board on purpose", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::LogCapture log;
        ran.clear();
        mgr().InsertBulletBox("Start", [this, &c] {  // alone in the queue: it runs at once
            for (const char* panel : c.opens) mgr().ShowPlainPanel(panel);
        });
        Queue("After");
        EXPECT_EQ(log.Saw("dropped from the queue"), c.dropped);
        EXPECT_EQ(mgr().bulletBoxes().Contains("Start"), !c.dropped);
        EXPECT_EQ(ran, c.dropped ? Names{"After"} : Names{});
        if (mgr().GetPanel("DialogA")) mgr().GetPanel("DialogA")->node()->SetActive(false);
        mgr().RemoveBulletBox("Start");
        mgr().RemoveBulletBox("After");
        ASSERT_TRUE(mgr().bulletBoxes().Empty());
    }
}

// The same when the entry's turn comes with the removal of the one before it.
TEST_F(PopUpQueueTest, TheNextEntryOpensWhenTheOneWhoseTurnCameMakesNoPanel) {
    Queue("UpdatePanel");
    mgr().InsertBulletBox("CastlePanel", [this] { mgr().ShowPlainPanel("CastleStartPanel"); });
    Queue("MailPanel");
    Queue("SignPanel");
    mgr().RemoveBulletBox("UpdatePanel");
    EXPECT_EQ(ran, (Names{"UpdatePanel", "MailPanel"}));
    EXPECT_EQ(mgr().bulletBoxes().Names(), (Names{"MailPanel", "SignPanel"}));
    mgr().RemoveBulletBox("MailPanel");
    EXPECT_EQ(ran.back(), "SignPanel");
}

// A pop-up that opens later (behind the screen wipe) is known by its panel's name.
TEST_F(PopUpQueueTest, APopUpWhosePanelFailsLaterIsDroppedByItsName) {
    mgr().InsertBulletBox("MissingPanel", [] {});
    Queue("After");
    mgr().ShowPlainPanel("MissingPanel");
    EXPECT_FALSE(mgr().bulletBoxes().Contains("MissingPanel"));
    EXPECT_EQ(ran, (Names{"After"}));
}

}  // namespace
}  // namespace ui_test
