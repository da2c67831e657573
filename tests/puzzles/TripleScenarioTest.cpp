#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "game/GameMgr.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

using game::TripleEvent;

constexpr const char* kBoard = "GameCanvas/panelParent/TriplePanel/bg/Grid/";

// A player at level 7 past the tutorials, this event's included.
game::PlayerData Player() {
    game::PlayerData player = testing_support::PlayerAtLevelSeven();
    player.OperateData->triple = false;
    return player;
}

using TripleScenarioTest = testing_support::GameTest;

// The shipped schedule runs edition 1015_2 from level 1: the HUD's button opens the map, play
// opens level 0, and tapping its free tiles empties it into the reward panel.
TEST_F(TripleScenarioTest, TheHudButtonLeadsToLevelZeroAndAWinIsSaved) {
    const game::PlayerData start = Player();
    ASSERT_TRUE(StartInTown(start));
    // The start's pop-ups open in turn, past the events that have no panel yet.
    // (The update notice closes itself: the server's version is no newer than the game's.)
    for (const char* panel : {"CastleStartPanel", "FruitStartPanel", "FishingStartPanel", "CakeStartPanel"})
        EXPECT_TRUE(ShowedAtStart(panel)) << panel;
    const game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->TripleData);
    EXPECT_EQ(director->TripleData->Code, "1015_2");
    EXPECT_EQ(director->TripleData->Level, 1);
    const int goldBefore = game::Player().Gold;  // the start's pop-ups may pay some
    const std::string path = EventButtonPath(Id(game::Activity::Triple));
    ASSERT_FALSE(path.empty()) << "the event runs";
    Run("tap " + path + "\nwait 3\ntap GameCanvas/panelParent/TripleMapPanel/bg/Btn\nwait 1.5");
    const std::string taps[] = {"1/1_1_26", "1/1_1_28", "1/1_1_30", "0/0_0_29", "0/0_0_38",
                                "0/0_0_41", "0/0_0_31", "0/0_0_42", "0/0_0_34"};
    std::string steps;
    for (const std::string& tap : taps) steps += "tap " + std::string(kBoard) + tap + "\nwait 0.3\n";
    Run(steps + "wait 1");
    ASSERT_TRUE(game::CanvasMgr::getInstance()->IsPanelActive("GetPiecePanel"));

    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.TripleData->Level, 1);
    EXPECT_EQ(saved.TripleData->Code, "1015_2");
    EXPECT_EQ(saved.Life, 5) << "the win gave back the level's life";
    EXPECT_EQ(saved.Gold, goldBefore + 50) << "row 0 pays 50 gold";
    EXPECT_NE(ReadDataFile("analytics.log").find("A10150"), std::string::npos);
}

}  // namespace
