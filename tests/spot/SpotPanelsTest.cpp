#include <gtest/gtest.h>

#include <string>

#include "SpotFixture.h"
#include "app/UiProbe.h"
#include "core/AssetBundleMgr.h"
#include "core/RecordOf.h"
#include "core/data/DifferentData.h"
#include "core/data/SeekGoodsData.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/puzzles/common/PuzzleFinishPanel.h"
#include "events/puzzles/common/PuzzleLifePanel.h"
#include "events/puzzles/common/PuzzlePackPanel.h"
#include "events/puzzles/spot/DifferentConfigs.h"
#include "events/puzzles/spot/DifferentMapPanel.h"
#include "events/puzzles/spot/DifferentPanel.h"
#include "events/puzzles/spot/SpotEvent.h"
#include "net/NetworkMgr.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"

namespace spot_test {
namespace {

using game::DifferentPanel;
using game::PuzzleLifePanel;
using game::PuzzlePackPanel;
using game::SpotEvent;

void Answer(const std::string& method) {
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, "true")) << method;
}

std::string TextOf(const engine::Text* text) { return text ? text->text() : std::string("<none>"); }

class SpotPanelsTest : public SpotFixture {
protected:
    template <class P>
    P* Shown(const char* name) {
        RunFor(0.5);
        return Active(name) ? dynamic_cast<P*>(mgr_->GetPanel(name)) : nullptr;
    }
};

// The map spends the one life on level 0; a miss costs ten seconds, a found area costs nothing
// again, and the last find wins: "1016_0", the next level and the life back.
TEST_F(SpotPanelsTest, LevelZeroIsWonByTappingEveryDifference) {
    Different().Life = 1;
    mgr_->ShowDifferentMapPanel();
    RunFor(0.5);
    game::DifferentMapPanel* map = Map(SpotEvent::Different());
    ASSERT_NE(map, nullptr);
    map->OnClickedJumpBtn(0);
    RunFor(0.5);
    EXPECT_EQ(Different().Life, 0);
    EXPECT_FALSE(Active("DifferentMapPanel"));
    DifferentPanel* play = Play(SpotEvent::Different());
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(TextOf(play->DownTimeText), "2m");
    EXPECT_EQ(TextOf(play->PointText), "1_1");
    TapPicture(*play, 1, {0, 0});
    EXPECT_EQ(TextOf(play->DownTimeText), "1m50s");
    const auto& areas = game::DifferentConfigs::Shipped().areas.List.at(0).Items;
    ASSERT_GE(areas.size(), 3u);
    TapPicture(*play, 0, {static_cast<float>(areas[0].Position.x), static_cast<float>(areas[0].Position.y)});
    TapPicture(*play, 1, {static_cast<float>(areas[0].Position.x), static_cast<float>(areas[0].Position.y)});
    EXPECT_EQ(play->play.FindList.size(), 1u);
    EXPECT_EQ(TextOf(play->DownTimeText), "1m50s") << "a found area costs nothing again";
    EXPECT_EQ(play->Icon1->Find("Right")->childCount(), 1) << "the mark shows on both pictures";
    EXPECT_EQ(play->Icon2->Find("Right")->childCount(), 1);
    for (size_t i = 1; i < areas.size(); ++i)
        TapPicture(*play, static_cast<int>(i % 2), {static_cast<float>(areas[i].Position.x), static_cast<float>(areas[i].Position.y)});
    RunFor(1);
    EXPECT_TRUE(Sent("1016_0"));
    EXPECT_EQ(Different().Level, 1);
    EXPECT_EQ(Different().Life, 1);
    EXPECT_FALSE(Active("DifferentPanel"));
    ASSERT_NE(Map(SpotEvent::Different()), nullptr);

    // Row 0 is claimed by its global index and paid once.
    const int gold = Player().Gold;
    Map(SpotEvent::Different())->OnClickedGetBtn(0);
    Map(SpotEvent::Different())->OnClickedGetBtn(0);
    RunFor(2);
    EXPECT_EQ(Different().GetList, std::vector<int>{0});
    EXPECT_EQ(Player().Gold, gold + 100);
    ASSERT_TRUE(StoredPlayer());
    EXPECT_EQ(StoredPlayer()->DifferentData->GetList, std::vector<int>{0}) << "the claim is saved";
}

// Winning the last level of the first chapter opens the second; a locked row only toasts.
TEST_F(SpotPanelsTest, TheMapOpensTheChapterOfTheNextLevel) {
    Different().Level = 5;
    mgr_->ShowDifferentMapPanel();
    RunFor(0.5);
    game::DifferentMapPanel* map = Map(SpotEvent::Different());
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->Index, 1);
    EXPECT_EQ(map->Supplement, 5);
    EXPECT_EQ(TextOf(map->TitleText), "Harbour Market");
    const int lives = Different().Life;
    map->OnClickedJumpBtn(6);
    RunFor(0.5);
    EXPECT_EQ(Different().Life, lives);
    EXPECT_FALSE(Active("DifferentPanel"));
    map->OnClickedJumpBtn(5);
    RunFor(1.2);
    EXPECT_EQ(Different().Life, lives - 1);
    EXPECT_NE(Play(SpotEvent::Different()), nullptr);
}

// Out of time: the revive panel; its video gives 61 s, shown as a minute once play resumes.
TEST_F(SpotPanelsTest, ARevivedLevelResumesWithAMinute) {
    DifferentPanel* play = OpenPlay(SpotEvent::Different());
    ASSERT_NE(play, nullptr);
    play->play.DownTime = 8;
    TapPicture(*play, 1, {0, 0});
    EXPECT_EQ(TextOf(play->DownTimeText), "0s");
    auto* revive = Shown<game::PuzzleFinishPanel>("DifferentRevivePanel");
    ASSERT_NE(revive, nullptr);
    EXPECT_EQ(TextOf(revive->DescText), "Time is up! Watch a video for 60 more seconds?");
    revive->OnClickedVideoBtn();
    Answer("PlayAdsOver");
    RunFor(0.6);
    EXPECT_TRUE(Sent("1016_2_1_1"));
    RunFor(1);
    EXPECT_EQ(TextOf(play->DownTimeText), "1m");
    EXPECT_FALSE(Active("DifferentRevivePanel"));
}

// A bundle that cannot load: back to the map with the life given back, logged once.
TEST_F(SpotPanelsTest, ALevelWhosePicturesCannotLoadGoesBackToTheMapWithItsLife) {
    game::AssetBundleMgr::getInstance().SetAssetBundle(game::AssetBundleType::Different, nullptr);
    Different().Life = 2;
    testing_support::LogCapture log;
    mgr_->ShowDifferentPanel();
    RunFor(1);
    EXPECT_FALSE(Active("DifferentPanel"));
    EXPECT_TRUE(Active("DifferentMapPanel"));
    EXPECT_EQ(Different().Life, 3);
    EXPECT_TRUE(log.Saw("cannot be loaded"));
}

// The magnifier pack: group 1 gets two video magnifiers a day, then the grey button; 20
// diamonds buy two; the purchase sends its tag when pressed and brings 15 and 2 lives at the cap.
TEST_F(SpotPanelsTest, TheMagnifierPackSellsByVideoDiamondsAndPurchase) {
    Player().PlayGameTime = kNow;
    Player().Diamond = 20;
    Different().PropCount = 0;
    Different().Life = 3;
    DifferentPanel* play = OpenPlay(SpotEvent::Different());
    ASSERT_NE(play, nullptr);
    for (int video = 0; video < 2; ++video) {
        if (video == 0) play->OnClickedHelpBtn();  // none left: the pack opens
        else mgr_->ShowDifferentPackPanel(0, nullptr);
        auto* pack = Shown<PuzzlePackPanel>("DifferentPackPanel");
        ASSERT_NE(pack, nullptr) << video;
        EXPECT_TRUE(pack->Btn1->activeSelf()) << video;
        pack->OnClickedBuyBtn(0);
        Answer("PlayAdsOver");
        RunFor(1);
    }
    EXPECT_EQ(Different().PropCount, 2);
    EXPECT_EQ(Different().VideoCount, 2);
    EXPECT_TRUE(Sent("1016_2_0"));
    mgr_->ShowDifferentPackPanel(0, nullptr);
    auto* pack = Shown<PuzzlePackPanel>("DifferentPackPanel");
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->GrayBtn->activeSelf());
    EXPECT_TRUE(pack->DescText->node()->activeSelf());
    EXPECT_EQ(TextOf(pack->TitleText), "Special packs");
    EXPECT_EQ(TextOf(pack->Btn2Text), "<sprite=0> 20");
    pack->OnClickedBuyBtn(1);
    RunFor(1);
    EXPECT_EQ(Player().Diamond, 0);
    EXPECT_EQ(Different().PropCount, 4);
    mgr_->ShowDifferentPackPanel(0, nullptr);
    pack = Shown<PuzzlePackPanel>("DifferentPackPanel");
    ASSERT_NE(pack, nullptr);
    pack->OnClickedBuyBtn(1);
    EXPECT_EQ(Different().PropCount, 4) << "too few diamonds: nothing";
    pack->OnClickedBuyBtn(2);
    EXPECT_TRUE(Sent("1016_1_7")) << "sent when pressed";
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1016_1_7");
    Answer("GooglePayOver");
    RunFor(1);
    EXPECT_EQ(Different().PropCount, 19);
    EXPECT_EQ(Different().Life, 5) << "at the cap the lives still come";

    // The same panel for the goods: that event's price id and tag.
    mgr_->ShowDifferentPackPanel(1, nullptr);
    pack = Shown<PuzzlePackPanel>("DifferentPackPanel");
    ASSERT_NE(pack, nullptr);
    pack->OnClickedBuyBtn(2);
    EXPECT_EQ(host_->Last("GooglePay").at(1), "1018_1_1");
}

// A life bought with neither the play panel nor the map showing still reaches the record; the
// countdown line takes the event's colour.
TEST_F(SpotPanelsTest, ALifeBoughtAloneReachesTheRecord) {
    Player().Diamond = 20;
    Different().Life = 1;
    Different().LifeRecoveryTime = game::NetworkMgr::GetTime();
    mgr_->ShowDifferentLifePanel(false, nullptr);
    auto* panel = Shown<PuzzleLifePanel>("DifferentLifePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_NE(TextOf(panel->Desc1Text).find("<color=#F95647> "), std::string::npos) << TextOf(panel->Desc1Text);
    panel->OnClickedBuyBtn();
    RunFor(0.5);
    EXPECT_EQ(Different().Life, 2);
    EXPECT_EQ(Player().Diamond, 0);
}

// The goods: a good drawn for the lower picture is found by a tap at its place on the upper one,
// marked ten larger than its picture.
TEST_F(SpotPanelsTest, AGoodIsFoundFromEitherPicture) {
    DifferentPanel* play = OpenPlay(SpotEvent::SeekGoods());
    ASSERT_NE(play, nullptr);
    ASSERT_EQ(play->Icon2Parent->childCount(), 2);
    EXPECT_EQ(TextOf(play->PointText), "Level 1");
    RunFor(0.6);
    const engine::Vec3 at = play->Icon2Parent->GetChild(0)->localPosition();
    TapPicture(*play, 0, at.xy());
    EXPECT_EQ(play->play.FindList, std::vector<int>{0});
    const engine::Node* mark = play->Icon1->Find("Right")->GetChild(0);
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->size().x, play->Icon2Parent->GetChild(0)->size().x + 10);
    const engine::Vec3 other = play->Icon2Parent->GetChild(1)->localPosition();
    TapPicture(*play, 1, other.xy());
    RunFor(1);
    EXPECT_TRUE(Sent("1018_0"));
    EXPECT_EQ(Seek().Level, 1);
    EXPECT_TRUE(Active("SeekGoodsMapPanel"));
}

}  // namespace
}  // namespace spot_test

namespace spot_test {
namespace {

class SpotTouchTest : public SpotFixture {};

// A drag pans both pictures by the pointer's movement, within the zoom's range; zooming out
// pulls them back; a press that moves no more than 12 pixels is still a tap.
TEST_F(SpotTouchTest, BothPicturesPanTogetherWithinTheZoom) {
    mgr_->ShowDifferentPanel();
    RunFor(0.5);
    game::DifferentPanel* play = Play(game::SpotEvent::Different());
    ASSERT_NE(play, nullptr);
    const engine::Vec2 start = play->Icon2->position().xy();
    auto drag = [&](engine::Vec2 by) {
        app::UiProbe::PointerDown(start);
        RunFrames(1);
        for (int i = 1; i <= 8; ++i) {
            app::UiProbe::PointerMove(start + by * (static_cast<float>(i) / 8));
            RunFrames(1);
        }
        app::UiProbe::PointerUp(start + by);
        RunFrames(2);
    };
    const int left = play->play.DownTime;
    drag({200, 0});
    EXPECT_EQ(play->Icon1->localPosition().x, 0) << "at scale 1 nothing moves";
    play->UpdateIconScale({1.5f, 1.5f, 1.5f});
    drag({400, -400});
    EXPECT_FLOAT_EQ(play->Icon1->localPosition().x, 153.5f);
    EXPECT_FLOAT_EQ(play->Icon1->localPosition().y, -153.5f);
    EXPECT_EQ(play->Icon2->localPosition(), play->Icon1->localPosition());
    EXPECT_EQ(play->play.DownTime, left) << "a drag is no tap";
    play->UpdateIconScale({1.2f, 1.2f, 1.2f});
    EXPECT_NEAR(play->Icon2->localPosition().x, 61.4f, 1e-3);
    play->UpdateIconScale({1, 1, 1});
    const engine::Vec2 miss = play->Icon2->position().xy();
    app::UiProbe::PointerDown(miss);
    RunFrames(1);
    app::UiProbe::PointerMove(miss + engine::Vec2{8, 8});
    RunFrames(1);
    app::UiProbe::PointerUp(miss + engine::Vec2{8, 8});
    RunFrames(2);
    EXPECT_EQ(play->play.DownTime, left - 10) << "within 12 pixels: a tap, here a miss";
}

}  // namespace
}  // namespace spot_test
