#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "core/UtilTools.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "support/GameTest.h"
#include "ui/Transition.h"

namespace {

class DirectorTest : public testing_support::GameTest {};

TEST_F(DirectorTest, AFirstGameReachesTheTownWithItsSetUpSaved) {
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    RunFor(0.5);  // the director starts with the scene's first frame
    engine::Node* wipe = app::ScriptRunner::Resolve("GameCanvas/Transition");
    ASSERT_TRUE(wipe);
    EXPECT_TRUE(wipe->GetComponent<game::Transition>());  // set up by the panel manager
    EXPECT_FALSE(wipe->activeSelf());                       // and hidden until a board opens

    // A newer version on the server, so the notice stays open until it is closed.
    game::UtilTools::getInstance().UpdateGameData =
        R"({"version_status":"1","check_status":"0","version":"99.0.0","if_forced_update":"0"})";
    std::ostringstream out;
    app::ScriptRunner runner(host_->loop(), out);
    const std::string panel = "GameCanvas/panelParent/UpdatePanel";
    std::istringstream script("open UpdatePanel\nwait 0.5\ntap " + panel + "/bg/Normal/CloseBtn\nwait 0.5\nsave " +
                              (dir_ / "data" / "save.json").string() + "\n");
    const auto outcome = runner.Run(script);
    ASSERT_TRUE(outcome.ok) << outcome.message << "\n" << out.str();
    engine::Node* notice = app::ScriptRunner::Resolve(panel);
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->activeSelf());

    const auto saved = game::PlayerData::Parse(ReadDataFile("save.json"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MissionData->MissionId, 6001);
    EXPECT_EQ(saved->TaskData->List, std::vector<int>{0});
    EXPECT_EQ(saved->TaskData->Complete, std::vector<int>{0});
    EXPECT_FALSE(saved->OperateData->firstGame);
    EXPECT_FALSE(saved->OperateData->compensateUser);
    EXPECT_FALSE(saved->SettingData->Name.empty());
    EXPECT_NE(saved->StoreData->PayTime, 0);
    EXPECT_EQ(saved->RefreshTime % 86400, 0);
    EXPECT_NE(saved->RefreshTime, 0);  // the daily reset ran at start
    EXPECT_NE(ReadDataFile("analytics.log").find("2001"), std::string::npos);
}

}  // namespace
