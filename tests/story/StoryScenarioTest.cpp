#include <gtest/gtest.h>

#include <algorithm>

#include "game/GameMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Scenes.h"
#include "hud/Interface.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

class StoryScenarioTest : public testing_support::GameTest {};

// With plots off the opening and the first mission run through their phases without steps:
// 6000 books nothing, 6001 is booked, built and ends on the first tutorial step.
TEST_F(StoryScenarioTest, ANewGameWithPlotsOffBooksTheFirstMissionAndEndsOnTheFirstStep) {
    PutSave(R"({"SettingData": {"Plot": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    game::CanvasMgr* canvas = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        canvas = game::GameMgr::getInstance()->canvasMgr;
        return canvas && canvas->GuidePanelStatus();
    }, 30));
    const game::MissionData& mission = game::RecordOf(game::PlayerDataManager::playerData().MissionData);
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

}  // namespace
