#include <gtest/gtest.h>

#include "PanelsFixture.h"
#include "core/ConfigMgr.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/panels/LoongStartPanel.h"
#include "net/NetworkMgr.h"
#include "ui/GuidePanel.h"

namespace loong_panels_test {
namespace {

using game::LoongStartPanel;

class StartPanelTest : public PanelsFixture {
protected:
    void SetUp() override {
        PanelsFixture::SetUp();
        Data().IsGuide = false;
    }

    LoongStartPanel* OpenStart(double settle = 0.6) {
        mgr_->ShowLoongStartPanel();
        if (settle > 0) RunFor(settle);
        return Shown<LoongStartPanel>(LoongStartPanel::kName);
    }

    int GuideShown() const {
        const game::GuidePanel* guide = mgr_->GetGuidePanel();
        return guide && guide->node()->activeInHierarchy() ? guide->Index : -1;
    }
};

// Lives come back one per 1800 s below five, all that came due at once; at five or more the
// clock is held at now and the countdown hides.
TEST_F(StartPanelTest, LivesComeBackUpToFive) {
    struct Case {
        int life, since, life2, since2;
        const char* countdown;  // null: hidden
    };
    for (const Case c : {Case{2, 4000, 4, 400, "23m20s"}, Case{4, 10000, 5, 0, nullptr}, Case{7, 99999, 7, 0, nullptr},
                         Case{0, 1799, 0, 1799, "1s"}}) {
        const int now = game::NetworkMgr::GetTime();
        Data().Life = c.life;
        Data().LifeRecoveryTime = now - c.since;
        LoongStartPanel* start = OpenStart(0);
        ASSERT_NE(start, nullptr);
        EXPECT_EQ(Data().Life, c.life2) << c.life;
        EXPECT_EQ(Data().LifeRecoveryTime, now - c.since2) << c.life;
        EXPECT_EQ(start->LifeText->text(), std::to_string(c.life2));
        EXPECT_EQ(start->LifeTimeBg->activeSelf(), c.countdown != nullptr);
        if (c.countdown) {
            EXPECT_EQ(start->LifeTimeText->text(), c.countdown);
        }
        start->OnClickedCloseBtn();
        RunFor(0.5);
    }
}

// Levels won since the last visit pay 5 energy each, once, above the cap.
TEST_F(StartPanelTest, WonLevelsPayTheirEnergyOnce) {
    Data().Level = 4;
    Data().Reward = 0;
    Player().Energy = 100;
    LoongStartPanel* start = OpenStart();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Player().Energy, 115);
    EXPECT_EQ(Data().Reward, 3);
    EXPECT_TRUE(Active("GetPiecePanel"));
    start->OnClickedCloseBtn();
    RunFor(0.5);
    OpenStart();
    EXPECT_EQ(Player().Energy, 115);
}

// The path scrolls to the current level within its ends; after the last level there is no play.
TEST_F(StartPanelTest, ThePathScrollsToTheCurrentLevel) {
    struct Case {
        int level;
        float y;
    };
    for (const Case c : {Case{1, -94}, Case{90, -8330}, Case{31, -94 - 3120}}) EXPECT_EQ(LoongStartPanel::ContentY(c.level), c.y) << c.level;

    Data().Level = 91;
    Data().Reward = 90;
    LoongStartPanel* start = OpenStart(2.5);
    ASSERT_NE(start, nullptr);
    EXPECT_FALSE(start->Btn->activeSelf());
    EXPECT_EQ(start->NodeParent->childCount(), game::ConfigMgr::LoongMaxLevel) << "one node a frame until 90";
    EXPECT_EQ(start->Content->localPosition().y, -8330);
    engine::Node* last = start->LevelItem(89);
    ASSERT_NE(last, nullptr);
    EXPECT_TRUE(last->Find("piece")->activeSelf());
    EXPECT_EQ(last->Find("text")->GetComponent<engine::Text>()->text(), "90");
}

// Play spends a life and opens the board; with none it opens the buy form over the start panel.
TEST_F(StartPanelTest, PlaySpendsALife) {
    Data().Life = 0;
    Data().LifeRecoveryTime = kNow;
    LoongStartPanel* start = OpenStart();
    ASSERT_NE(start, nullptr);
    start->OnClickedPlayBtn();
    RunFor(0.5);
    EXPECT_TRUE(Active("LoongLifePanel"));
    EXPECT_TRUE(Active(LoongStartPanel::kName));
    mgr_->GetPanel("LoongLifePanel")->OnClickedCloseBtn();
    RunFor(0.5);

    Data().Life = 2;
    start->OnClickedPlayBtn();
    RunFor(0.7);
    EXPECT_EQ(Data().Life, 1);
    EXPECT_FALSE(Active(LoongStartPanel::kName));
    EXPECT_NE(Board(), nullptr);
}

// The first visit shows the tutorial's two steps: the talk, then the play button.
TEST_F(StartPanelTest, TheFirstVisitShowsTheTutorial) {
    Data().IsGuide = true;
    LoongStartPanel* start = OpenStart();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(GuideShown(), LoongStartPanel::kGuideStep);
    mgr_->GetGuidePanel()->OnClickedBtn();
    RunFor(0.5);
    EXPECT_EQ(GuideShown(), LoongStartPanel::kPlayGuideStep);
    EXPECT_EQ(mgr_->GuideData.List[LoongStartPanel::kPlayGuideStep].UpTransfrom.get(), start->Btn);
    start->OnClickedQuitBtn();
    RunFor(0.5);
    EXPECT_EQ(GuideShown(), -1);
}

}  // namespace
}  // namespace loong_panels_test
