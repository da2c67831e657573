/*
 * Runs the dig event through the booted game with a local server, from the start panel to the
 * board and from an ended event to its payment. Each test prepares the served activities and the
 * save first and calls Boot afterwards, since the game takes both in as it starts. Tile and button
 * taps in the first scenario go through scripted paths, so the nodes must really be reachable on
 * screen, while panel closes are called directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/GardenData.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/garden/DigEndPanel.h"
#include "events/garden/DigItem.h"
#include "events/garden/DigPanel.h"
#include "game/Game.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

// The local server runs only the dig events, in their editions "1030_2" and "1036_2".
class DigScenarioTest : public testing_support::GameTest {
protected:
    // The local server takes a changed list at its start: it restarts with the kept events, or
    // every other event runs too and a start panel of one of them stands in the way.
    void Keep(const std::set<int>& activities) { KeepActivities(activities); }
    static game::GardenData& Garden() { return game::RecordOf(game::Player().GardenData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // Turns a node into the path used by the tap commands, starting at GameCanvas and dropping
    // whatever stands above it. A null node gives an empty path, and a path without GameCanvas is
    // returned whole.
    static std::string PathOf(const engine::Node* node) {
        const std::string path = node ? node->Path() : std::string();
        const size_t at = path.find("GameCanvas");
        return at == std::string::npos ? path : path.substr(at);
    }
};

TEST_F(DigScenarioTest, ANewPlayerMeetsTheStartTutorialDigsAnAnimalFromTheHudButtonAndAnEmptyHandOpensThePack) {
    Keep({1030});
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    save.GardenData = std::make_shared<game::GardenData>();  // a player who never saw the event
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("GardenStartPanel"));
    EXPECT_EQ(Garden().Code, "1030_2");
    EXPECT_FALSE(Garden().IsStart);
    EXPECT_EQ(Garden().Animal.size(), 3u) << "the start drew level 0";
    RunFor(1);
    ASSERT_TRUE(Mgr()->GuidePanelStatus());
    EXPECT_EQ(Mgr()->GetGuidePanel()->Index, 131) << "the start button's tutorial step";
    // A known layout before the board is first made: a 1 x 2 animal on tiles 2 and 6.
    Garden().Animal = {1, 2, 4};
    Garden().AnimalCode = {2, 5, 10};
    Run("tap " + PathOf(Mgr()->GetPanel("GardenStartPanel")->node()->Find("bg/StartBtn")) + "\nwait 2");
    ASSERT_TRUE(Mgr()->IsPanelActive("GardenPanel"));
    EXPECT_FALSE(Mgr()->IsPanelActive("GardenStartPanel"));
    EXPECT_TRUE(Mgr()->bulletBoxes().Contains("GardenStartPanel")) << "kept queued while the tutorial runs";
    auto* board = dynamic_cast<game::DigPanel*>(Mgr()->GetPanel("GardenPanel"));
    ASSERT_NE(board, nullptr);
    // The tutorial would otherwise still be showing when the tile taps below are made.
    Mgr()->CloseGuidePanel();
    for (const int tile : {2, 6})
        Run("tap " + PathOf(board->Content->Find(std::to_string(tile))->Find("Icon")) + "\nwait 0.2");
    EXPECT_EQ(Garden().GetAnimal, std::vector<int>{0}) << "both tiles dug uncover the animal";
    // The start left two tools in hand and the two digs used both, which is what makes the later
    // tap on tile 5 open the pack.
    EXPECT_EQ(Garden().Count, 0);
    // Leaves time for the uncovered animal's animation; the guide is then closed once more in case
    // a further tutorial step has come up meanwhile.
    RunFor(4);
    Mgr()->CloseGuidePanel();
    Run("tap " + PathOf(board->Content->Find("5")->Find("Icon")) + "\nwait 1");
    EXPECT_TRUE(Mgr()->IsPanelActive("GardenPickPanel")) << "no tool left: the pack";
    EXPECT_NE(board->Content->Find("5"), nullptr) << "the tile stays";
    Mgr()->GetPanel("GardenPickPanel")->OnClickedCloseBtn();
    board->OnClickedCloseBtn();
    RunFor(1);
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains("GardenStartPanel")) << "the board's close takes the start entry";
    EXPECT_FALSE(Mgr()->IsPanelActive("GardenStartPanel")) << "and it does not come back over the town";
    // Looked up only now, with the board closed and the town showing again.
    const std::string button = EventButtonPath(1030);
    ASSERT_FALSE(button.empty()) << "the event's button shows for a level 7 player";
    // The day's pop-ups that queued behind the board come up over the town: put away first.
    Run("close *\nwait 0.5\ntap " + button + "\nwait 2");
    EXPECT_TRUE(Mgr()->IsPanelActive("GardenPanel")) << "the HUD button opens the board";
    EXPECT_EQ(board->Content->Find("2"), nullptr) << "the dug tiles stay dug";
}

class DigEndScenarioTest : public DigScenarioTest {
protected:
    // Neither call boots the game, so a test can still write its save before the start.
    void SetUp() override {
        DigScenarioTest::SetUp();
        Keep({1030});
        ServeEndedActivity(1030);
    }
};

TEST_F(DigEndScenarioTest, TheEndPaysSevenToolsAsThirtyFiveEnergyOnceAndAKillBeforeTheTapOffersItAgain) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    game::GardenData& garden = game::RecordOf(save.GardenData);
    // The code matches the edition being served and IsStart is false, so this is a player already
    // in the event and not a newcomer who would get the start panel.
    garden.Code = "1030_2";
    garden.IsStart = false;
    garden.IsGuide = false;
    garden.Count = 7;
    garden.Level = 3;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("GardenEndPanel"));
    // Stands for the app being killed with the end panel open: host, engine and game state are
    // dropped in turn without a tap on the panel. No save is put before the second Boot, so the
    // end must be offered from what the first run left behind.
    host_->Shutdown();
    host_.reset();
    testing_support::ResetEngine();
    game::ResetState();
    puts_.clear();
    Boot();
    ASSERT_TRUE(WaitForPanel("GardenEndPanel")) << "a kill before the tap offers the end again";
    auto* end = dynamic_cast<game::DigEndPanel*>(Mgr()->GetPanel("GardenEndPanel"));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->CountText->text(), "35");
    // Read after the second start and right before the tap, so anything the boot itself may change
    // in energy is not counted as payment.
    const int energy = game::Player().Energy;
    end->OnClickedHideBtn();
    RunFor(3);
    EXPECT_EQ(game::Player().Energy, energy + 35);
    EXPECT_EQ(Garden().Count, 0);
    EXPECT_FALSE(Garden().IsEnd);
}

}  // namespace
