/*
 * Plays the Loong event from the town the way a player does, by tapping buttons along their node
 * paths. SetUp puts the event's bundle on the shelf and serves its parameters, after which each
 * test prepares a save, starts the game and waits for the event button. Scripts given to Run pair
 * every tap with a wait, because panels need time to open before the next tap can reach them.
 * Results are read from the panels on show and, at the end, from the written save.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Activity.h"
#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/PlayerData.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr const char* kParent = "GameCanvas/LoongCanvas/LoongPanelParent/";

class LoongPanelsScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto shelf = dir_ / "shelf" / game::AssetBundleMgr::GetAssestBundleName(game::AssetBundleType::Loong);
        // Copying without an overwrite option fails on files that are already there, so the folder
        // is emptied first.
        std::filesystem::remove_all(shelf);
        std::filesystem::copy(engine::Resources::Root() / "bundles/loong", shelf, std::filesystem::copy_options::recursive);
        ServeActivityParam(Id(game::Activity::Loong), "1,1047_2,1,2,3");
    }

    // Before the game has made its manager there is none to ask, and the answer is then simply
    // false, which lets RunUntil poll this at any time.
    static bool Shown(const std::string& panel) {
        const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        return mgr && mgr->IsPanelActive(panel);
    }
};

// A new player's first visit: the top bar's button opens the start panel with its tutorial,
// play enters level 1, the win brings the start panel back with the level's 5 energy.
TEST_F(LoongPanelsScenarioTest, TheButtonAndPlayWinLevelOneAndThePanelPaysItsEnergy) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    save.LoongData->IsGuide = true;  // a first visit
    ASSERT_TRUE(StartInTown(save));
    // The button's path is empty until the button exists, so a path that is not empty serves as
    // the sign that the event is ready.
    ASSERT_TRUE(RunUntil([] { return !EventButtonPath(Id(game::Activity::Loong)).empty(); }, 30))
        << "the button shows once the bundle is in";
    const std::string button = EventButtonPath(Id(game::Activity::Loong));
    // Taken before the level, as the reward is checked as a difference of 5.
    const int energy = game::PlayerDataManager::playerData().Energy;
    Run("tap " + button + "\nwait 1");
    ASSERT_TRUE(Shown(game::LoongStartPanel::kName));
    const int life = game::LoongEvent::Data().Life;  // with the lives that came due meanwhile
    // The tutorial's step has to be tapped away first, so that the next tap reaches the play
    // button.
    Run("tap GameCanvas/TopPanelParent/GuidePanel/Button\nwait 0.5");
    Run("tap " + std::string(kParent) + "LoongStartPanel/bg/Btn\nwait 1.2");
    ASSERT_FALSE(Shown(game::LoongStartPanel::kName));
    // These are the cells of the level's tutorial, in the order it asks for them; the wait after
    // each tap leaves time for the next step to open.
    for (const int cell : {185, 109, 191, 229})
        Run("tap " + std::string(kParent) + "LoongPanel/bg/PrefabParent/u" + std::to_string(cell) + "/icon\nwait 4");
    ASSERT_TRUE(RunUntil([] { return Shown(game::LoongStartPanel::kName); }, 60));
    Run("wait 1");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.LoongData->Level, 2);
    EXPECT_EQ(saved.LoongData->Reward, 1);
    // Entering the level costs a life and winning it gives one back, so the number equals the one
    // read before play.
    EXPECT_EQ(saved.LoongData->Life, life);
    EXPECT_EQ(saved.Energy, energy + 5);
    EXPECT_FALSE(saved.LoongData->IsGuide);
}

// The board's own buttons: pause offers the give-up form (playing on resumes, giving up goes
// back to the start panel), close leaves the level.
TEST_F(LoongPanelsScenarioTest, TheBoardsPauseAndCloseButtonsLeadOutOfALevel) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    roadplayer::SeeEveryEventTutorial(save);  // no other event's tutorial holds the taps
    save.LoongData->Life = 5;
    ASSERT_TRUE(StartInTown(save));
    ASSERT_TRUE(RunUntil([] { return !EventButtonPath(Id(game::Activity::Loong)).empty(); }, 30));
    CloseStartPopUps();  // what the queue opened while the bundle came
    const std::string parent = kParent;
    const std::string play = "tap " + parent + "LoongStartPanel/bg/Btn\nwait 1.5";
    Run("tap " + EventButtonPath(Id(game::Activity::Loong)) + "\nwait 1");
    ASSERT_TRUE(Shown(game::LoongStartPanel::kName));
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    Run(play);
    // The pointer is kept across pause and resume so that IsPause can be read from the board
    // itself, and not just from which panel is on show.
    auto* board = dynamic_cast<game::LoongPanel*>(mgr->GetPanel("LoongPanel"));
    ASSERT_TRUE(board && Shown("LoongPanel"));

    // The pause and its form are checked together: playing on must both close the form and release
    // the board, or the level would stand still with nothing left to tap.
    Run("tap " + parent + "LoongPanel/PauseBtn\nwait 0.6");
    ASSERT_TRUE(Shown("LoongLifePanel")) << "the give-up offer";
    EXPECT_TRUE(board->IsPause);
    Run("tap " + parent + "LoongLifePanel/bg/ContinueBtn\nwait 0.6");
    EXPECT_FALSE(Shown("LoongLifePanel"));
    EXPECT_FALSE(board->IsPause) << "playing on resumes";

    Run("tap " + parent + "LoongPanel/PauseBtn\nwait 0.6\ntap " + parent + "LoongLifePanel/bg/GiveupBtn\nwait 1");
    EXPECT_FALSE(Shown("LoongPanel"));
    EXPECT_TRUE(Shown(game::LoongStartPanel::kName)) << "giving up goes back to the start panel";

    // This second entry is needed because giving up has already left the level; it costs another
    // life.
    Run(play);
    ASSERT_TRUE(Shown("LoongPanel"));
    Run("tap " + parent + "LoongPanel/CloseBtn\nwait 1");
    EXPECT_FALSE(Shown("LoongPanel")) << "close leaves the level";
    // Closing switches off the whole canvas, whereas giving up kept it on for the start panel.
    EXPECT_FALSE(mgr->LoongCanvas->activeSelf());
    // Two entries take 5 lives down to 3; pausing and playing on costs nothing.
    EXPECT_EQ(Saved().LoongData->Life, 3) << "each level played took its life";
}

}  // namespace
