#include <gtest/gtest.h>

#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "game/GameMgr.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

using game::ScrewEvent;

constexpr const char* kStack = "GameCanvas/panelParent/ScrewPanel/bg/LayerParent/";

// A player at level 7 past the tutorials, this event's included.
game::PlayerData Player() {
    game::PlayerData player = testing_support::PlayerAtLevelSeven();
    player.OperateData->screw = false;
    return player;
}

class ScrewScenarioTest : public testing_support::GameTest {
protected:
    static std::string TapNail(int layer, int plate, int nail, double wait) {
        return "tap " + std::string(kStack) + std::to_string(layer) + "/plate" + std::to_string(plate) + "/nailParent/nail" +
               std::to_string(nail) + "\nwait " + std::to_string(wait) + "\n";
    }
};

// The shipped schedule runs edition 1027_2 from level 1: the HUD's button opens level 0, and
// taking its screws top down fills the boxes, drops the plates and wins.
TEST_F(ScrewScenarioTest, TheHudButtonOpensLevelZeroAndTapsWinIt) {
    const game::PlayerData start = Player();
    ASSERT_TRUE(StartInTown(start));
    // The start's pop-ups open in turn, past the events that have no panel yet.
    // (The update notice closes itself: the server's version is no newer than the game's.)
    for (const char* panel : {"CastleStartPanel", "FruitStartPanel", "FishingStartPanel", "CakeStartPanel"})
        EXPECT_TRUE(ShowedAtStart(panel)) << panel;
    const game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->ScrewData);
    EXPECT_EQ(director->ScrewData->Code, "1027_2");
    const int goldBefore = game::Player().Gold;  // the start's pop-ups may pay some
    const std::string path = EventButtonPath(Id(game::Activity::Screw));
    ASSERT_FALSE(path.empty()) << "the event runs";
    Run("tap " + path + "\nwait 2");
    ASSERT_TRUE(game::CanvasMgr::getInstance()->IsPanelActive("ScrewPanel"));
    // Plates fall out of the stack before the layer under the four shown ones turns to colour.
    Run(TapNail(6, 5, 0, 0.3) + TapNail(6, 5, 1, 3) + TapNail(5, 4, 0, 1.5) + TapNail(5, 4, 1, 0.3) +
        TapNail(4, 3, 0, 0.3) + TapNail(4, 3, 1, 0.3) + TapNail(3, 2, 0, 0.3) + TapNail(2, 1, 0, 0.3) +
        TapNail(2, 1, 1, 4) + TapNail(1, 0, 0, 0.3) + TapNail(1, 0, 1, 0.3) + TapNail(1, 0, 2, 3));
    ASSERT_TRUE(game::CanvasMgr::getInstance()->IsPanelActive("GetPiecePanel"));

    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.ScrewData->Level, 1);
    EXPECT_EQ(saved.ScrewData->Code, "1027_2");
    EXPECT_EQ(saved.ScrewData->Life, 5) << "a new record fills up to 5 at the first refresh; the win gave the attempt's life back";
    EXPECT_EQ(saved.Gold, goldBefore + 40) << "row 0 pays 40 gold";
    Run("tap GameCanvas/panelParent/GetPiecePanel/bg/CloseBtn\nwait 2");
    EXPECT_EQ(Saved().ScrewData->Life, 4) << "the next level took one";
    EXPECT_NE(ReadDataFile("analytics.log").find("A1027_1"), std::string::npos);
}

}  // namespace
