/*
 * Checks the town's timed effects and its long press by moving the test clock and looking just
 * before and just after the moment something is due. The first tests cover the opening mask and
 * the next-day screen, which report through a callback. The long-press tests park an item, press
 * one of its parts and watch the hooks that start and cancel the press indicator, with the
 * indicator's completion fired by the test itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TownFixture.h"
#include "core/UtilTools.h"
#include "core/data/BuildData.h"
#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "town/BlackDay.h"
#include "town/BuildItemMgr.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/PlotMask.h"
#include "town/SceneMgr.h"
#include "town/SpineItem.h"
#include "town/TownHooks.h"
#include "ui/CanvasMgr.h"

namespace town_test {
namespace {

using TownEffectsTest = TownFixture;

TEST_F(TownEffectsTest, ApertureTimeComesFromTheChangeAndSpeed) {
    game::PlotMask* mask = scene().GetPlotMask();
    ASSERT_NE(mask, nullptr);
    struct Case { float from, to, speed, seconds; };
    // The time is the distance divided by the speed, with a floor of 0.1 s: 4 / 0.8 gives 5, while
    // 0.05 / 0.8 would be 0.0625 and is raised to 0.1. A zero or negative speed gives the same
    // 0.1, so there is no division by zero to wait on.
    for (const Case c : {Case{0, 4, 0.8f, 5}, Case{4, 0, 0.8f, 5}, Case{0, 0.05f, 0.8f, 0.1f}, Case{0, 4, 0, 0.1f},
                         Case{0, 4, -1, 0.1f}}) {
        mask->Scale = c.from;
        EXPECT_FLOAT_EQ(mask->MaskScaleTime(c.to, c.speed), c.seconds) << c.from << " to " << c.to << " at " << c.speed;
    }
    mask->Scale = 0;
    bool done = false;
    mask->SetMaskScale(4, 0.8f, [&] { done = true; });
    // The change from 0 to 4 takes 5 s, so 4.8 s is just short of the end and the next 0.3 s
    // passes it.
    RunFor(4.8);
    EXPECT_FALSE(done);
    RunFor(0.3);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(mask->ApertureMaterial->GetFloat("_MaskScale"), 4);
    bool never = false;
    mask->SetMaskScale(-2, 0.8f, [&] { never = true; });
    RunFor(1);
    EXPECT_FALSE(never);
}

TEST_F(TownEffectsTest, NextDayScreenReportsAfterFadeTypingAndHold) {
    // 30 gives 5.2 s, while the empty text below reports between 2.1 and 2.3 s, which leaves about
    // 0.1 s for each of the 30.
    EXPECT_FLOAT_EQ(game::BlackDay::Duration(30), 5.2f);
    engine::Node* canvasNode = engine::Node::Create("Canvas");
    canvasNode->AddComponent<engine::Canvas>();
    engine::Node* black = canvasNode->AddChild("BlackDay");
    black->AddComponent<engine::Image>();
    black->AddChild("text")->AddComponent<engine::Text>();
    auto* canvas = canvasNode->AddComponent<game::CanvasMgr>();
    // The screen is found through this field, so it is set by hand on a canvas built without the
    // prefab.
    canvas->BlackDay = black;
    bool reported = false;
    // Without tables the text is empty, so the screen is the fade and the hold.
    game::BlackDay::ShowBlackDay(*canvas, [&](bool ok) { reported = ok; });
    RunFor(2.1);
    EXPECT_FALSE(reported);
    RunFor(0.2);
    EXPECT_TRUE(reported);
    EXPECT_FALSE(black->activeSelf());
}

// Replaces the press indicator with counters and keeps its completion callback in `full_`, so a
// test decides when the press counts as long enough.
class LongPressTest : public TownFixture {
protected:
    void SetUp() override {
        TownFixture::SetUp();
        auto& hooks = game::TownHooks::Get();
        hooks.createAppear = [this](engine::Vec2, game::TownHooks::Callback full) {
            ++appears_;
            full_ = std::move(full);
        };
        hooks.destroyAppear = [this] { ++cancels_; };
    }
    // Gives the player item 8001 wearing skin 1 and owning skins 1 to `skins`, then has the town
    // place it. Returns the item's first part, or null if the item is not standing afterwards, so
    // callers check it before pressing.
    game::SpineItem* ParkPart(int skins) {
        auto& list = game::PlayerDataManager::playerData().BuildList;
        game::BuildData record{8001, 1, {}};
        for (int s = 0; s < skins; ++s) record.GetList.push_back(s + 1);
        list.push_back(record);
        build().SpecialRewardBuild({game::CommodityType::Build, 8001, 1});
        game::BuildItemMgr* item = build().GetBuildItemData(8001);
        return item ? item->SpineItems().front() : nullptr;
    }
    int appears_ = 0, cancels_ = 0;
    game::TownHooks::Callback full_;
};

// Two skins are one short of what this item needs, so the press does not even start the indicator.
// The next test has three.
TEST_F(LongPressTest, AParkItemWithTwoSkinsIgnoresAPress) {
    game::SpineItem* part = ParkPart(2);
    ASSERT_NE(part, nullptr);
    engine::PointerEvent e;
    part->OnPointerDown(e);
    EXPECT_EQ(appears_, 0);
    EXPECT_FALSE(part->IsTouch);
}

TEST_F(LongPressTest, AParkItemWithThreeSkinsOpensTheSkinChoice) {
    game::SpineItem* part = ParkPart(3);
    ASSERT_NE(part, nullptr);
    engine::PointerEvent e;
    part->OnPointerDown(e);
    ASSERT_EQ(appears_, 1);
    ASSERT_TRUE(full_);
    // Stands in for the indicator filling up; no time has to pass.
    full_();
    ASSERT_EQ(opened_.size(), 1u);
    EXPECT_EQ(opened_.back(), "SkinPanel 8001");
}

TEST_F(LongPressTest, MovingTheCameraOneUnitCancelsThePress) {
    game::SpineItem* part = ParkPart(3);
    ASSERT_NE(part, nullptr);
    engine::PointerEvent e;
    part->OnPointerDown(e);
    engine::Node* cam = camera().MainCamera->node();
    // Half a unit is within the allowance. The second step is just as small, so the press is
    // cancelled by the total distance from where it began, 1.0, and not by the movement since the
    // last update.
    cam->SetLocalPosition(cam->localPosition() + engine::Vec3{0.5f, 0, 0});
    part->UpdateAppear();
    EXPECT_TRUE(part->IsTouch);
    cam->SetLocalPosition(cam->localPosition() + engine::Vec3{0.5f, 0, 0});
    part->UpdateAppear();
    EXPECT_FALSE(part->IsTouch);
    EXPECT_EQ(cancels_, 1);
}

TEST_F(LongPressTest, ATapReachesATownItemThroughTheCamera) {
    game::SpineItem* part = ParkPart(3);
    ASSERT_NE(part, nullptr);
    const game::BuildItemMgr* item = build().GetBuildItemData(8001);
    camera().SetMainCameraPosition({item->FocusPos.x, item->FocusPos.y, 0}, 10);
    // Lets the camera settle on the item before its screen position is used for the tap.
    RunFrames(6);
    Tap(part->node()->Path());
    EXPECT_EQ(appears_, 1);
    EXPECT_EQ(cancels_, 1);  // the release before the indicator filled
}

}  // namespace
}  // namespace town_test
