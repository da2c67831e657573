#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Activity.h"
#include "core/AssetBundleMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Json.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "game/GameMgr.h"
#include "net/NetworkMgr.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

using game::SpotEvent;

std::string PathOf(const engine::Node* node) {
    if (!node) return "<none>";
    const std::string path = node->Path();
    return path.substr(path.find("GameCanvas"));
}

// Both picture bundles on the resource server's shelf, as the game downloads them at start-up.
class SpotScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const auto& [type, folder] : {std::pair{game::AssetBundleType::Different, "different"},
                                           std::pair{game::AssetBundleType::Seek, "seek"}}) {
            const auto shelf = dir_ / "shelf" / game::AssetBundleMgr::GetAssestBundleName(type);
            std::filesystem::remove_all(shelf);
            std::filesystem::copy(engine::Resources::Root() / "bundles" / folder, shelf, std::filesystem::copy_options::recursive);
        }
        // The server packs its shelf when it starts: once more, with the shipped schedule's entry.
        ServeActivityParam(Id(game::Activity::Different), "5,1016_2,7");
    }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static game::DifferentData& Data() { return game::RecordOf(game::Player().DifferentData); }
    // The shipped schedule's player on level 0's pictures, opened from the HUD button.
    game::DifferentPanel* PlayLevelZero() {
        if (!StartInTown(testing_support::PlayerAtLevelSeven())) return nullptr;
        if (!RunUntil([] { return game::GameMgr::getInstance()->IsAssetBundleComplete; }, 30)) return nullptr;
        if (!RunUntil([] { return !EventButtonPath(Id(game::Activity::Different)).empty(); }, 5)) return nullptr;
        CloseStartPopUps();
        Run("tap " + EventButtonPath(Id(game::Activity::Different)) + "\nwait 1.5");
        game::DifferentMapPanel* map = SpotEvent::ShowingMap(*Mgr(), SpotEvent::Different());
        if (!map) return nullptr;
        Run("tap " + PathOf(map->Row(0)) + "/Btn\nwait 0.5");
        return SpotEvent::ShowingPlay(*Mgr(), SpotEvent::Different());
    }
};

// A new player of the shipped schedule's 1016_2: the HUD button opens the map, the first row
// spends the one life, a miss costs ten seconds, the magnifier's circle shows each difference
// and the last find sends "1016_0"; back on the map row 0's reward is claimed once.
TEST_F(SpotScenarioTest, TheHudButtonPlaysLevelZeroToItsReward) {
    ASSERT_TRUE(StartInTown(testing_support::PlayerAtLevelSeven()));
    const game::GameMgr* director = game::GameMgr::getInstance();
    ASSERT_TRUE(director && director->DifferentData);
    EXPECT_EQ(director->DifferentData->Code, "1016_2");
    EXPECT_EQ(Data().PropCount, 3);
    EXPECT_EQ(Data().Level, 0);
    ASSERT_TRUE(RunUntil([] { return game::GameMgr::getInstance()->IsAssetBundleComplete; }, 30));
    ASSERT_TRUE(RunUntil([] { return !EventButtonPath(Id(game::Activity::Different)).empty(); }, 5));
    CloseStartPopUps();
    Data().Life = 1;
    Data().LifeRecoveryTime = game::NetworkMgr::GetTime();  // the other two spent just now
    Run("tap " + EventButtonPath(Id(game::Activity::Different)) + "\nwait 1.5");
    game::DifferentMapPanel* map = SpotEvent::ShowingMap(*Mgr(), SpotEvent::Different());
    ASSERT_NE(map, nullptr);
    Run("tap " + PathOf(map->Row(0)) + "/Btn\nwait 0.5");
    EXPECT_EQ(Data().Life, 0);
    game::DifferentPanel* play = SpotEvent::ShowingPlay(*Mgr(), SpotEvent::Different());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->DownTimeText->text(), "2m");
    Run("tap " + PathOf(play->Icon2) + "\nwait 0.2");
    EXPECT_EQ(play->DownTimeText->text(), "1m50s");
    for (int i = 0; i < 3; ++i) {
        Run("tap " + PathOf(play->HelpBtn) + "\nwait 1.3");
        ASSERT_NE(play->CirEffect, nullptr);
        Run("tap " + PathOf(play->CirEffect) + "\nwait 0.3");
        EXPECT_EQ(play->play.FindList.size(), static_cast<size_t>(i + 1)) << "find " << i;
    }
    // Still in the pause before the map: the win and its life are on disk already.
    const auto stored = engine::Json::Parse<game::PlayerData>(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    ASSERT_TRUE(stored && stored->DifferentData);
    EXPECT_EQ(stored->DifferentData->Level, 1);
    EXPECT_EQ(stored->DifferentData->Life, 1);
    EXPECT_NE(SpotEvent::ShowingPlay(*Mgr(), SpotEvent::Different()), nullptr);
    Run("wait 1");
    EXPECT_NE(ReadDataFile("analytics.log").find("A1016_0"), std::string::npos);
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.DifferentData->Level, 1);
    EXPECT_EQ(saved.DifferentData->Life, 1);
    EXPECT_EQ(saved.DifferentData->PropCount, 0);
    map = SpotEvent::ShowingMap(*Mgr(), SpotEvent::Different());
    ASSERT_NE(map, nullptr);
    const int gold = game::Player().Gold;
    Run("tap " + PathOf(map->Row(0)) + "/RewardBtn\nwait 2");
    map->OnClickedGetBtn(0);
    Run("wait 1");
    EXPECT_EQ(game::Player().Gold, gold + 100);
    EXPECT_EQ(Saved().DifferentData->GetList, std::vector<int>{0});
}

// Two fingers spread on the upper picture zoom both pictures to the top of their range; a
// one-finger drag pans both alike within what the zoom allows; fingers pinched together bring
// the zoom back to 1, where no pan is left. None of it counts as a tap.
TEST_F(SpotScenarioTest, APinchZoomsAndADragPansBothPicturesTogether) {
    game::DifferentPanel* play = PlayLevelZero();
    ASSERT_NE(play, nullptr);
    const auto expectBoth = [play](engine::Vec3 scale, engine::Vec3 at, const char* what) {
        for (const engine::Node* picture : {play->Icon1, play->Icon2}) {
            EXPECT_FLOAT_EQ(picture->localScale().x, scale.x) << what << " " << picture->name();
            EXPECT_NEAR(picture->localPosition().x, at.x, 0.01f) << what << " " << picture->name();
            EXPECT_NEAR(picture->localPosition().y, at.y, 0.01f) << what << " " << picture->name();
        }
    };
    Run("pinch " + PathOf(play->Icon1) + " 200\nwait 0.1");
    expectBoth({1.5f, 1.5f, 1.5f}, {0, 0, 0}, "spread");

    // A drag from the picture's centre toward the corner marker, which lies out of the pan's
    // reach at this zoom: the pan stops at its half-range of (1.5 - 1) x 614 / 2.
    engine::Node* tip = play->Icon1->Find("Tip");
    ASSERT_NE(tip, nullptr);
    tip->SetLocalPosition({200, 150, 0});
    Run("drag " + PathOf(play->Icon1) + " " + PathOf(tip) + "\nwait 0.1");
    const float reach = (1.5f - 1) * 614 * 0.5f;
    const engine::Vec3 panned = play->Icon1->localPosition();
    EXPECT_NEAR(panned.x, reach, 0.01f) << "clamped to the half-range";
    EXPECT_GT(panned.y, 0) << "moved with the finger";
    EXPECT_LE(panned.y, reach);
    expectBoth({1.5f, 1.5f, 1.5f}, panned, "panned");

    Run("pinch " + PathOf(play->Icon1) + " -150\nwait 0.1");
    expectBoth({1, 1, 1}, {0, 0, 0}, "pinched together");
    // Neither a miss (a wrong mark) nor a find came of the gestures.
    for (const engine::Node* picture : {play->Icon1, play->Icon2}) {
        const engine::Node* wrong = picture->Find("Error");
        ASSERT_NE(wrong, nullptr);
        int marks = 0;
        for (const auto& mark : wrong->children()) marks += mark->activeSelf();
        EXPECT_EQ(marks, 0) << picture->name();
    }
    EXPECT_TRUE(play->play.FindList.empty());
}

}  // namespace
