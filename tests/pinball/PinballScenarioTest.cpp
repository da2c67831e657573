#include <gtest/gtest.h>

#include <string>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PinballData.h"
#include "core/data/PlayerData.h"
#include "engine/Scenes.h"
#include "events/pinball/PinballEvent.h"
#include "events/pinball/PinballPanel.h"
#include "events/pinball/PinballRules.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace {

constexpr const char* kParam = "1,1039_2,1,13,9,3";
constexpr const char* kStart = "GameCanvas/panelParent/PinballStartPanel/bg/Btn";
constexpr const char* kKnob = "GameCanvas/panelParent/PinballPanel/bg/Btn";

// A player past the tutorials, from an earlier edition of the table whose record the new one
// replaces (keeping the tutorial seen).
game::PlayerData Player() {
    game::PlayerData player;
    roadplayer::ClearOperateFlags(player);
    player.Level = 1;
    player.MissionData->MissionId = 6001;
    game::PinballData& pinball = *player.PinballData;
    pinball.Code = "1039_1";
    pinball.IsGuide = false;
    pinball.Count = 40;
    pinball.New = 300;
    return player;
}

class PinballScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ServeActivityParam(Id(game::Activity::Pinball), kParam);
    }
    static game::PinballData& Data() { return game::RecordOf(game::PlayerDataManager::playerData().PinballData); }
};

TEST_F(PinballScenarioTest, TheStartPopUpLeadsToTheTableWhereATapLaunchesABall) {
    PutSave(Player().ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(RunUntil([mgr] {
        const auto& shown = mgr->GetShowPanelList();
        if (mgr->IsPanelActive(game::PinballEvent::kStartPanel)) return true;
        if (!shown.empty()) mgr->GetPanel(shown.back())->OnClickedCloseBtn();
        return false;
    }, 40)) << "the new edition queues its start pop-up";
    EXPECT_EQ(Data().Code, "1039_2");
    EXPECT_EQ(Data().Count, 3) << "a new record";
    EXPECT_FALSE(Data().IsStart);

    Run(std::string("wait 1\ntap ") + kStart + "\nwait 1.5\ntap " + kKnob + "\nwait 0.5");
    game::PinballPanel* table = game::PinballEvent::ShowingPanel(*mgr);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(RunUntil([table] { return !table->IsRunning; }, 40)) << "the run ends";
    const bool failed = Data().New == 0;
    Run("wait 4");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.PinballData->Count, 3 - 1 + (failed ? 1 : 0));
    if (!failed) {
        EXPECT_GT(saved.PinballData->New, 0);
    }
    EXPECT_EQ(saved.PinballData->Mul, 1);
}

}  // namespace
