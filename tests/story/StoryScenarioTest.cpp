/*
 * Plays the opening missions in a booted game and checks the player data they leave behind. Both
 * tests put a save in place first, then advance the game in steps while polling the canvas, since
 * panels come and go as it runs. The polling also acts as the player: it finds objects or taps
 * dialogue whenever that panel is up. Mission progress is read from the player data only once the
 * wait has ended.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/SkeletonAnimation.h"
#include "hud/Interface.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/PhotoPanel.h"

namespace {

class StoryScenarioTest : public testing_support::GameTest {};

// With plots off the opening and the first mission run through their phases without steps:
// 6000 books nothing, 6001 is booked, built and ends on the first tutorial step.
TEST_F(StoryScenarioTest, ANewGameWithPlotsOffBooksTheFirstMissionAndEndsOnTheFirstStep) {
    PutSave(R"({"SettingData": {"Plot": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    game::CanvasMgr* canvas = nullptr;
    bool played = false;
    // The predicate does work as well as test: while SeekPanel is up, each poll finds one object
    // and returns false, so the wait goes on until the guide shows step 0. The canvas is fetched
    // anew each poll and may still be null.
    ASSERT_TRUE(RunUntil([&] {
        canvas = game::GameMgr::getInstance()->canvasMgr;
        // The first mission's hidden-object scene stands before the board; its objects are found.
        if (canvas && canvas->IsPanelActive("SeekPanel")) {
            played = true;
            testing_support::FindTheNextObject();
            return false;
        }
        return canvas && canvas->GuidePanelStatus() && canvas->GetGuidePanel()->Index == 0;
    }, 60));
    EXPECT_TRUE(played);
    const game::MissionData& mission = game::RecordOf(game::PlayerDataManager::playerData().MissionData);
    // Whole-list equality also fails if 6000 was booked or 6001 was booked twice.
    EXPECT_EQ(mission.CompleteList, std::vector<int>{6001});
    EXPECT_EQ(mission.MissionId, 6002);
    EXPECT_FALSE(canvas->IsPlot);
    const std::string analytics = ReadDataFile("analytics.log");
    EXPECT_NE(analytics.find("2001"), std::string::npos);
    EXPECT_NE(analytics.find("6001"), std::string::npos);
    EXPECT_EQ(analytics.find("6000"), std::string::npos);
    EXPECT_EQ(game::UtilTools::getInstance().GetBuildItemData(6001).UseId, 1);
    const game::GuidePanel* guide = canvas->GetGuidePanel();
    ASSERT_NE(guide, nullptr);
    EXPECT_EQ(guide->Index, 0);
    const game::Interface* hud = game::Interface::getInstance();
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(canvas->GuideData.List[0].UpTransfrom.get(), hud->PlayBtn);
}

// Mission 6002 with story scenes on: the dialogue tapped through, the finish plays its build
// animation, shows the photo through its show and stand, and hands the town back.
TEST_F(StoryScenarioTest, TheSecondMissionsStoryShowsItsPhotoAndEnds) {
    game::PlayerData save;
    roadplayer::ClearOperateFlags(save);
    save.Gold = 500;
    save.MissionData->MissionId = 6002;
    save.MissionData->CompleteList = {6001};
    ASSERT_TRUE(StartInTown(save));
    Run("open MissionPanel\nwait 1\ntap GameCanvas/panelParent/MissionPanel/Bg/Item/btn\nwait 0.5");
    game::CanvasMgr* canvas = game::GameMgr::getInstance()->canvasMgr;
    // Without this check, a story that never started could count as over at once and skip the loop
    // below.
    ASSERT_TRUE(canvas->IsPlot);
    double photoShown = 0;
    bool stood = false;
    const auto storyOver = [&] {
        // IsPlot alone is not enough: the overlay must be absent or inactive too.
        const game::BasePanel* overlay = canvas->GetPanel("MissionEditPanel");
        return !canvas->IsPlot && !(overlay && overlay->node()->activeInHierarchy());
    };
    // At 60 frames a second, 60 * 90 = 5400 frames give the story 90 s.
    for (int frame = 0; frame < 60 * 90 && !storyOver(); ++frame) {
        // Taps on frames 0, 30, 60 and so on, at most twice a second. The path is cut to begin at
        // GameCanvas, like the one tapped above.
        if (const game::BasePanel* dialogue = canvas->GetPanel("DialoguePanel");
            dialogue && dialogue->node()->activeInHierarchy() && frame % 30 == 0)
            Run("tap " + dialogue->node()->Path().substr(dialogue->node()->Path().find("GameCanvas")) + "/Btn");
        const auto* photo = dynamic_cast<const game::PhotoPanel*>(canvas->GetPanel(game::PhotoPanel::kName));
        // Frames where the figure is still partly transparent add nothing to the time.
        if (photo && photo->node()->activeInHierarchy() && photo->Figure && photo->Figure->color().a >= 1) {
            photoShown += 1.0 / 60;
            const auto track = photo->Figure->GetCurrent(0);
            // Stays true once "stand" has been seen, whatever plays later.
            stood = stood || (track && track->animationName == "stand");
        }
        RunFor(1.0 / 60);
    }
    EXPECT_TRUE(storyOver()) << "the story of 6002 still holds the screen after 90 s";
    // About 180 counted frames, not necessarily in a row.
    EXPECT_GE(photoShown, 3.0);
    EXPECT_TRUE(stood);
    const game::MissionData& mission = game::RecordOf(game::PlayerDataManager::playerData().MissionData);
    EXPECT_EQ(mission.MissionId, 6003);
}

}  // namespace
