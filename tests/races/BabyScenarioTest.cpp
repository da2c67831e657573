/*
 * These tests play the Baby track from its HUD button to the reward of its first section. Carer()
 * prepares a save in which the next step finishes that section. The first suite checks the refusal
 * of a wrong cell, the price, the reward and the partner's move. The second puts the Baby bundle
 * on the served shelf before the game starts and waits for the download, then follows the figure's
 * pose and the moment at which the reward appears. In both, Saved() shows what has been kept at
 * that point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "core/data/BabyData.h"
#include "core/data/DownloadAssetBundleData.h"
#include "core/data/PlayerData.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TrackEntry.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace {

// The shipped first baby's first section: steps of 2, 2 and 3 tokens, paying 50 gold.
constexpr int kThirdStep = 3;
// With the 500 gold of Carer()'s save, a single payment gives 550; a second one would show as 600.
constexpr int kSectionGold = 50;

// Steps 0 and 1 are taken and 10 tokens are left, so step 2 is next, costs 3 and completes the
// three-step first section.
game::PlayerData Carer() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 8;
    player.Gold = 500;
    player.MissionData->MissionId = 6001;
    game::BabyData& baby = *player.BabyData;
    baby.Code = "1037_1";
    baby.IsStart = false;
    baby.IsGuide = false;
    baby.PlayerHead = 3;
    baby.PlayerName = "Partner";
    baby.Count = 10;
    baby.Get = {0, 1};
    return player;
}

class BabyScenarioTest : public testing_support::GameTest {};

TEST_F(BabyScenarioTest, TheHudButtonOpensTheTrackWhoseNextStepPaysItsSection) {
    ASSERT_TRUE(StartInTown(Carer()));
    const std::string button = EventButtonPath(Id(game::Activity::Baby));
    ASSERT_FALSE(button.empty()) << "the track runs, so its button shows";
    Run("tap " + button + "\nwait 1.5");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(mgr->IsPanelActive("BabyPanel"));
    // Item3 is tapped before Item2 while step 2 is still open. The token check further down covers
    // this tap too: 10 - 3 = 7 holds only if the refused tap cost nothing.
    Run("tap GameCanvas/panelParent/BabyPanel/bg/View/Content/Item3\nwait 1");
    EXPECT_FALSE(mgr->IsPanelActive("GetPiecePanel")) << "a step past the next one is refused";
    Run("tap GameCanvas/panelParent/BabyPanel/bg/View/Content/Item2\nwait 1.5");
    EXPECT_TRUE(mgr->IsPanelActive("GetPiecePanel")) << "the finished section's reward shows";
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.BabyData->Get, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(saved.BabyData->Count, 10 - kThirdStep);
    // Reward lists the sections already paid, by index, so section 0 is now closed.
    EXPECT_EQ(saved.BabyData->Reward, (std::vector<int>{0}));
    EXPECT_EQ(saved.BabyData->Times.size(), 1u) << "the step drew a partner move";
    EXPECT_EQ(saved.Gold, 500 + kSectionGold);
}

// The shipped Baby bundle on the resource server's shelf, as the game downloads it at start-up.
class BabyBundleScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        // The base set-up runs first, since the shelf path is built on the fixture's dir_. The old
        // shelf folder is removed before the copy, so that no file from it stays beside the new
        // ones.
        GameTest::SetUp();
        const auto shelf = dir_ / "shelf" / game::AssetBundleMgr::GetAssestBundleName(game::AssetBundleType::Baby);
        std::filesystem::remove_all(shelf);
        std::filesystem::copy(engine::Resources::Root() / "bundles/baby", shelf, std::filesystem::copy_options::recursive);
        ServeActivity(Id(game::Activity::Baby), [](nlohmann::json&) {});  // the server again, over the new shelf
        // A bundle an earlier game of this process held is not this game's download.
        game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Baby, nullptr);
    }

    // Returns null while the panel does not exist, so callers have to check the result before they
    // search below it.
    static engine::Node* Track() {
        game::BasePanel* panel = game::CanvasMgr::getInstance()->GetPanel("BabyPanel");
        return panel ? panel->node()->Find("bg") : nullptr;
    }
    // Walks from the panel to the first figure under RoleParent and reads the animation on its
    // track 0. A missing link gives an empty string, so a comparison with a pose name fails as a
    // normal check instead of crashing the test.
    static std::string Pose() {
        engine::Node* bg = Track();
        engine::Node* roles = bg ? bg->Find("RoleParent") : nullptr;
        engine::Node* figure = roles && roles->childCount() > 0 ? roles->GetChild(0) : nullptr;
        auto* skeleton = figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
        const auto current = skeleton ? skeleton->GetCurrent(0) : nullptr;
        return current ? current->animationName : std::string();
    }
};

// With its bundle the track shows the baby in the pose of its steps and each cell's picture; a
// bought step plays the step, takes the next pose and then pays the finished section.
TEST_F(BabyBundleScenarioTest, TheBundlesFigureTakesThePoseOfEachStepAndTheCellsShowTheirPictures) {
    ASSERT_TRUE(StartInTown(Carer()));
    // The panel may only be opened after the download record says Success; tapping earlier would
    // test the track without its figure. The wait gives up after 30 and fails the test there.
    ASSERT_TRUE(RunUntil([] {
        for (const auto& record : game::PlayerDataManager::playerData().DownloadAssetBundleList)
            if (record.Type == game::AssetBundleType::Baby && record.Status == game::DownloadStatus::Success) return true;
        return false;
    }, 30)) << "the start-up downloads the bundle";
    const std::string button = EventButtonPath(Id(game::Activity::Baby));
    ASSERT_FALSE(button.empty());
    Run("tap " + button + "\nwait 1.5");
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(mgr->IsPanelActive("BabyPanel"));
    // The number in the pose name follows the steps taken: stand2 for the two in the save, stand3
    // after the purchase below.
    EXPECT_EQ(Pose(), "stand2") << "two steps taken";
    engine::Node* cell = Track() ? Track()->Find("View/Content/Item9/icon") : nullptr;
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->activeSelf()) << "the last cell of the first baby has its picture";
    // The one-second wait ends while the step is still playing. That is why the reward panel must
    // be absent here and present only after the longer wait below.
    Run("tap GameCanvas/panelParent/BabyPanel/bg/View/Content/Item2\nwait 1");
    EXPECT_FALSE(mgr->IsPanelActive("GetPiecePanel")) << "the section pays once the step has played";
    // The purchase is saved ahead of its animation, so a game that ends while the step plays does
    // not lose it.
    EXPECT_EQ(Saved().BabyData->Get, (std::vector<int>{0, 1, 2})) << "the step is kept before it plays";
    Run("wait 3");
    EXPECT_EQ(Pose(), "stand3");
    EXPECT_TRUE(mgr->IsPanelActive("GetPiecePanel"));
    EXPECT_EQ(Saved().Gold, 500 + kSectionGold);
}

}  // namespace
