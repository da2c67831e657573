/*
 * Boots the whole game from a small save against the local server and waits for the Jigsaw and
 * Maze events to start by themselves. Each test runs the game until the event's IsStart turns
 * false, which marks the start as done, and then reads the seeded record and the queue of waiting
 * panels. Nothing calls the start code directly, so the waits have to follow the order in which
 * the game gets ready.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_boards/jigsaw/JigsawRules.h"
#include "events/pass_boards/maze/MazeConfigs.h"
#include "events/pass_boards/maze/MazeRules.h"
#include "game/GameMgr.h"
#include "hud/EventButtonHandlers.h"
#include "hud/Interface.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"
#include "ui/NodeLookup.h"

namespace {

using game::JigsawRules;
using game::MazeRules;

// The local server runs the Jigsaw and Maze events; the game meets them on the HUD's ticks.
class PassEventsScenarioTest : public testing_support::GameTest {
protected:
    void BootPastTheTutorial() {
        // The save has to be in place before Boot, so that the game comes up at level 7 with the
        // plot and first-canvas flags already off.
        PutSave(R"({"Level": 7, "SettingData": {"Plot": false}, "OperateData": {"firstCanvas": false}})");
        Boot();
    }
    // Looks in the queue of waiting panels, so it says nothing about a panel that is already open.
    static bool Queued(const std::string& name) {
        const auto names = game::CanvasMgr::getInstance()->bulletBoxes().Names();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
};

TEST_F(PassEventsScenarioTest, TheJigsawStartsWithTwoGrapesInTheChestAndItsFirstBoard) {
    BootPastTheTutorial();
    // Scene 1 is the one with the HUD. The scene is checked first, so the record is not read
    // before that scene is active.
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1 && !game::Player().JigsawData->IsStart; }, 30));
    const game::CakeData& jigsaw = *game::Player().JigsawData;
    EXPECT_EQ(jigsaw.Chest, (std::vector<int>{JigsawRules::kCommonItem, JigsawRules::kCommonItem}));
    EXPECT_EQ(jigsaw.List.size(), JigsawRules::Shipped().Checkerboard.size());
    EXPECT_EQ(jigsaw.Level, -1);  // every picture grey
    EXPECT_TRUE(Queued("JigsawStartPanel"));
}

TEST_F(PassEventsScenarioTest, TheMazeWaitsForTheAlbumButtonThenSeedsLevelZeroAndQueuesItsBoard) {
    BootPastTheTutorial();
    game::Interface* hud = nullptr;
    // The condition also stores the HUD pointer, which is therefore not null once this wait has
    // succeeded.
    ASSERT_TRUE(RunUntil([&hud] { return engine::Scenes::activeIndex() == 1 && (hud = game::Interface::getInstance()); }, 30));
    // The bundles get a long wait of their own, so that the short wait after it measures only the
    // maze's start.
    ASSERT_TRUE(RunUntil([] { return game::GameMgr::getInstance()->IsAssetBundleComplete; }, 120));
    ASSERT_TRUE(RunUntil([] { return !game::Player().MazeData->IsStart; }, 5));
    EXPECT_TRUE(game::NodeLookup::IsShown(hud->IllustratedBtn));
    const game::MazeData& maze = *game::Player().MazeData;
    EXPECT_EQ(maze.Level, 0);
    // Level zero uses the first checkerboard, and the board holds one record for each of its
    // items.
    EXPECT_EQ(maze.List.size(), game::MazeConfigs::Shipped().Checkerboard.front().Items.size());
    EXPECT_TRUE(Queued("MazePanel"));

    // The button leads to the board while levels are left, then to the pass.
    game::RecordOf(game::Player().MazeData).Level = MazeRules::Levels(game::MazeConfigs::Shipped());
    // The handler is looked up by name and run on the HUD directly, without a pointer event.
    game::EventButtonHandlers::OnClicked(*hud, *game::EventButtonHandlers::Find("OnClickedMazeBtn"));
    EXPECT_TRUE(game::CanvasMgr::getInstance()->IsPanelActive("MazePassPanel"));
}

}  // namespace
