#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "core/data/PlayerData.h"
#include "game/GameMgr.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/World.h"
#include "ui/CanvasMgr.h"
#include "support/GameTest.h"

namespace {

class BoardScenarioTest : public testing_support::GameTest {};

// A new game's first board, its first tutorial merge through the runner, and the save written on pause.
TEST_F(BoardScenarioTest, AFirstBoardMergeIsInTheSaveAfterAPause) {
    // The opening story plays first; without plots or the first tutorial step it is soon over.
    PutSave(R"({"SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    ASSERT_TRUE(RunUntil(&testing_support::StoryOver, 30));
    std::ostringstream out;
    app::ScriptRunner runner(host_->loop(), out);
    std::istringstream script("open CheckerboardPanel\nwait 1.5\ntap GameCanvas/TopPanelParent/GuidePanel/Button\nwait 1\n"
                              "drag cell 22 cell 29\nwait 1\nboard\npause\nsave " +
                              (dir_ / "data" / "save.json").string() + "\n");
    const auto outcome = runner.Run(script);
    ASSERT_TRUE(outcome.ok) << outcome.message << "\n" << out.str();
    EXPECT_NE(out.str().find("1001N"), std::string::npos) << out.str();

    const auto saved = game::PlayerData::Parse(ReadDataFile("save.json"));
    ASSERT_TRUE(saved);
    bool merged = false;
    for (const auto& piece : saved->PieceDataList) {
        EXPECT_NE(piece.Index, 22);
        if (piece.Index == 29) merged = piece.ItemId == 1001;
    }
    EXPECT_TRUE(merged);
    bool found = false;
    for (const auto& chain : saved->PieceTypeData) found = found || (chain.Type == game::PieceType::Toolbox && chain.Level >= 2);
    EXPECT_TRUE(found);
}

// The board covers the whole screen: the town's buildings and characters rest under it and
// come back when the player leaves.
TEST_F(BoardScenarioTest, TheTownRestsWhileTheBoardShows) {
    PutSave(R"({"SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    ASSERT_TRUE(RunUntil(&testing_support::StoryOver, 30));
    const auto shown = [](const char* path) {
        const engine::Node* node = engine::World::Get().Find(path);
        return node && node->activeInHierarchy();
    };
    ASSERT_TRUE(shown("town/Build") && shown("town/RoleMgr"));
    Run("open CheckerboardPanel\nwait 1.5");
    EXPECT_FALSE(shown("town/Build"));
    EXPECT_FALSE(shown("town/RoleMgr"));
    Run("close CheckerboardPanel\nwait 1.5");
    EXPECT_TRUE(shown("town/Build"));
    EXPECT_TRUE(shown("town/RoleMgr"));
}

}  // namespace
