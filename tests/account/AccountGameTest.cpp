/*
 * Runs the booted game against a local server to check two rules that depend on live game state:
 * which locked prizes lead to their event, and which clock the account deletion button waits on.
 * The prize tests first rewrite the served activity list, then boot with a prepared save and wait
 * for the wanted edition before opening the picker. That order matters, as the game has to start
 * with the changed list and save. The deletion test drives the panels by script and then stops and
 * restarts the game clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "game/GameMgr.h"
#include "hud/account/HeadPanel.h"
#include "hud/account/LogoffPanel.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace account_test {
namespace {

namespace fs = std::filesystem;

// The whole game against the local server. Avatar 6 and frame 4 are prizes of Alice's "1040_1",
// avatar 7 and frame 5 of "1043_1", which the shipped activity list starts only in two days.
class AccountGameTest : public testing_support::GameTest {
protected:
    // Serves Alice with `aliceParam` in place of the shipped one.
    void ServeAlice(const std::string& aliceParam) {
        // The server is stopped while its list changes and started again on the same database and
        // fixtures.
        server_.Stop();
        const fs::path fixtures = dir_ / "fixtures";
        std::ifstream in(fixtures / "activities.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string list = text.str();
        // The quotes are part of the searched text, so `aliceParam` is passed without them:
        // 1,1040_1 is written back as "1,1040_1".
        const std::string from = "\"7,1040_1,1,13,9,3\"";
        const size_t at = list.find(from);
        // Stops here if the shipped entry has changed; otherwise the test would run on an
        // unaltered list. An ASSERT in a helper leaves the helper, not the calling test.
        ASSERT_NE(at, std::string::npos);
        list.replace(at, from.size(), "\"" + aliceParam + "\"");
        // The stream is a temporary, closed and flushed at the end of this statement, so the file
        // is complete before the server starts.
        std::ofstream(fixtures / "activities.json") << list;
        ASSERT_TRUE(server_.Start(0, dir_ / "server.db", fixtures));
    }

    // Starts a player who played Alice's "1040_1" and waits until `code` runs.
    void StartRunning(const std::string& code) {
        PutSave(R"({"SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false},
                   "AliceData": {"IsGuide": false, "Code": "1040_1"}})");
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        // Reaching scene 1 is not enough: the edition's status may turn true later, and the
        // picker's buttons depend on it.
        ASSERT_TRUE(RunUntil([&code] { return Director().GetActivityStatus(code); }, 10)) << code;
    }

    static game::GameMgr& Director() { return *game::GameMgr::getInstance(); }
    static game::CanvasMgr& Mgr() { return *Director().canvasMgr; }

    // Gives null when the panel is absent or of another type, so callers assert on the result
    // first.
    template <class P>
    P* Open(const char* name) {
        Run(std::string("open ") + name);
        return dynamic_cast<P*>(Mgr().GetPanel(name));
    }
};

// One picker entry and its expected button: {false, 6, true} means avatar 6 shows the get button,
// {true, 5, false} means frame 5 shows the gray one.
struct LockedEntry {
    bool frame;
    int index;
    bool getShown;
};

// Only the prizes of the edition that runs lead to it; the others show the gray button.
void ExpectGetButtons(game::HeadPanel& picker, std::initializer_list<LockedEntry> cases) {
    for (const LockedEntry& c : cases) {
        // The tab comes first, 1 for frames and 0 for avatars, since the buttons follow the entry
        // picked on the open tab.
        picker.OnClickedChangeBtn(c.frame ? 1 : 0);
        if (c.frame) picker.OnClickedFrameBtn(c.index);
        else picker.OnClickedAvaterBtn(c.index);
        SCOPED_TRACE((c.frame ? "frame " : "avatar ") + std::to_string(c.index));
        EXPECT_EQ(picker.GetBtn->activeSelf(), c.getShown);
        EXPECT_EQ(picker.GrayBtn->activeSelf(), !c.getShown);
        // The choose button stays hidden in both cases, because these entries are still locked.
        EXPECT_FALSE(picker.ChooseBtn->activeSelf());
    }
}

TEST_F(AccountGameTest, ALockedPrizeLeadsToItsEventOnlyWhileThatEditionRuns) {
    ServeAlice("1,1040_1");
    StartRunning("1040_1");
    // Makes sure the second edition is really idle; the gray expectations for avatar 7 and frame 5
    // rest on it.
    ASSERT_FALSE(Director().GetActivityStatus("1043_1"));
    auto* picker = Open<game::HeadPanel>("HeadPanel");
    ASSERT_NE(picker, nullptr);
    ExpectGetButtons(*picker, {{false, 6, true}, {true, 4, true}, {false, 7, false}, {true, 5, false}});
}

// Avatar 6 and frame 4 belong to 1040_1. Neither the shared 1040 prefix nor the save's record of
// having played 1040_1 may unlock the way while 1040_2 runs.
TEST_F(AccountGameTest, APrizeOfAnEarlierEditionStaysGrayWhileAnotherEditionRuns) {
    ServeAlice("1,1040_2");
    StartRunning("1040_2");
    auto* picker = Open<game::HeadPanel>("HeadPanel");
    ASSERT_NE(picker, nullptr);
    ExpectGetButtons(*picker, {{false, 6, false}, {true, 4, false}});
}

TEST_F(AccountGameTest, TheDeleteButtonWaitsTenSecondsOfRunningGameClock) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    Run("open SettingPanel\nwait 1\ntap GameCanvas/panelParent/SettingPanel/bg/DeleteBtn\nwait 1");
    auto* logoff = dynamic_cast<game::LogoffPanel*>(Mgr().GetPanel(game::LogoffPanel::kName));
    ASSERT_NE(logoff, nullptr);
    ASSERT_TRUE(logoff->node()->activeInHierarchy());
    Run("tap GameCanvas/panelParent/LogoffPanel/bg/One/LogoffBtn");
    // Copied as a string, so it can be compared with the label after the clock has stood still.
    const std::string atTen = logoff->Btn1Text->text();
    EXPECT_NE(atTen.find("(10s)"), std::string::npos) << atTen;

    // With the game clock stopped, 15 seconds pass without effect; a countdown on real time would
    // have run out.
    Director().IsUpdateWholeTime = false;
    RunFor(15);
    EXPECT_EQ(logoff->Btn1Text->text(), atTen);
    EXPECT_FALSE(logoff->Btn2->activeSelf());

    Director().IsUpdateWholeTime = true;
    // Counting goes on from ten: at 9.5 seconds the waiting button is still up, and at 10.5 the
    // delete button has replaced it. Half a second either side leaves room for frame steps.
    RunFor(9.5);
    EXPECT_TRUE(logoff->Btn1->activeSelf());
    EXPECT_FALSE(logoff->Btn2->activeSelf());
    RunFor(1);
    EXPECT_FALSE(logoff->Btn1->activeSelf());
    EXPECT_TRUE(logoff->Btn2->activeSelf());
}

}  // namespace
}  // namespace account_test
