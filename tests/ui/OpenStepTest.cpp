/*
 * Runs one-line open scripts and checks that a panel opens or that the refusal says why. Step
 * gives each line to a new ScriptRunner on the fixture's loop. The opener is static and outlives
 * the runners, so the test runs once without it and then installs game::OpenPanel.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "PanelFixture.h"
#include "app/ScriptRunner.h"
#include "game/Game.h"
#include "core/UtilTools.h"

namespace ui_test {
namespace {

class OpenStepTest : public PanelFixture {
protected:
    void TearDown() override {
        // The handler is static, so without this reset it would still be installed when the next
        // test starts.
        app::ScriptRunner::SetOpenHandler(nullptr);
        PanelFixture::TearDown();
    }
    app::ScriptRunner::Outcome Step(const std::string& line) {
        app::ScriptRunner runner(*loop_, out_);
        return runner.RunLine(line, 3);
    }
    std::ostringstream out_;
};

TEST_F(OpenStepTest, OpensThroughTheOpenerAndNamesWhatWentWrong) {
    // Has to come before SetOpenHandler, since it needs the opener still absent.
    EXPECT_NE(Step("open DialogA").message.find("no panel opener installed"), std::string::npos);
    app::ScriptRunner::SetOpenHandler(&game::OpenPanel);
    game::UtilTools::getInstance().UpdateGameData.clear();
    EXPECT_TRUE(Step("open UpdatePanel").ok);
    EXPECT_NE(mgr().GetPanel("UpdatePanel"), nullptr);

    struct Case {
        const char* line;
        const char* says;
    };
    for (const Case& c : {Case{"open", "needs a panel name"}, Case{"open NoSuchPanel", "no opener for NoSuchPanel"},
                          Case{"open StorePanel maybe", "StorePanel takes true or false"},
                          Case{"open UpdatePanel 3", "UpdatePanel takes no argument"},
                          Case{"open StorePanel true", "could not be made"}}) {
        SCOPED_TRACE(c.line);
        const auto outcome = Step(c.line);
        EXPECT_FALSE(outcome.ok);
        EXPECT_NE(outcome.message.find("line 3: "), std::string::npos);
        EXPECT_NE(outcome.message.find(c.says), std::string::npos) << outcome.message;
    }
}

}  // namespace
}  // namespace ui_test
