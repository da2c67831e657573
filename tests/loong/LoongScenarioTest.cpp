/*
 * Plays the start of the Loong event through the whole game, from download to the first arrow's
 * turret. SetUp puts the bundle and the event's parameters on the test's resource server, the test
 * starts in town from a prepared save, and a short script opens the panel and taps one piece. The
 * checks then follow that arrow from its slot, through its flight and lid, to the turret.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/Activity.h"
#include "core/AssetBundleMgr.h"
#include "core/data/PlayerData.h"
#include "engine/AssetBundle.h"
#include "engine/Resources.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "game/GameMgr.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"

namespace {

// Ends in a slash, so a piece's path can be appended directly.
constexpr const char* kBoard = "GameCanvas/LoongCanvas/LoongPanelParent/LoongPanel/";

// The shipped bundle on the resource server's shelf, as the game downloads it at start-up.
class LoongScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const auto shelf = dir_ / "shelf" / game::AssetBundleMgr::GetAssestBundleName(game::AssetBundleType::Loong);
        // A copy without an overwrite option fails on files that already exist, so the shelf is
        // emptied first.
        std::filesystem::remove_all(shelf);
        std::filesystem::copy(engine::Resources::Root() / "bundles/loong", shelf, std::filesystem::copy_options::recursive);
        // Must be served before the game starts in the test body. Its second field is what the
        // test reads back as the event's Code, "1047_2".
        ServeActivityParam(Id(game::Activity::Loong), "1,1047_2,1,2,3");
    }
};

TEST_F(LoongScenarioTest, TheFirstLevelsFirstArrowFliesToSlotZeroAndItsLidPlays) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    // Past every event's tutorial: the queue now reaches the guides that used to wait behind it.
    roadplayer::SeeEveryEventTutorial(save);
    ASSERT_TRUE(StartInTown(save));
    const game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->LoongData);
    EXPECT_EQ(director->LoongData->Code, "1047_2");
    const auto bundle = game::AssetBundleMgr::getInstance().GetAssestBundle(game::AssetBundleType::Loong);
    ASSERT_TRUE(bundle && bundle->Contains("LoongPanel"));

    testing_support::LogCapture log;
    // The piece on cell 185 is the node "u185". The wait after the tap is kept to 0.05 s so that
    // the arrow is still in the air for the next checks.
    Run("open LoongPanel 1\nwait 1\ntap " + std::string(kBoard) + "bg/PrefabParent/u185/icon\nwait 0.05");
    game::LoongPanel* board = game::LoongEvent::Board(*game::CanvasMgr::getInstance());
    ASSERT_NE(board, nullptr);
    // Slot 0 is filled as soon as the arrow is tapped, not when it lands.
    ASSERT_TRUE(board->List.contains(0));
    EXPECT_EQ(board->List.at(0).Index, 185);
    EXPECT_EQ(board->AnimationParent->childCount(), 1) << "the arrow is on its way";
    // Long enough for the rest of the flight and the lid, after which just the turret remains.
    RunFor(1.5);
    EXPECT_EQ(board->LidParent->childCount(), 0) << "the lid has played";
    EXPECT_EQ(board->TurretPanent->childCount(), 1) << "the lid's turret stands on slot 0";
    EXPECT_FALSE(Saved().LoongData->IsGuide);
}

}  // namespace
