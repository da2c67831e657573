/*
 * Checks a full-screen mask with a round hole that passes presses to the control below and
 * swallows the rest. The fixture aims UIFocus at the left control and links UGUIPenetrate to it by
 * handle. The tests tap relative to the screen centre and read the shared log to see which control
 * was reached.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/PointerHandler.h"
#include "engine/UiFixture.h"
#include "ui/UGUIPenetrate.h"
#include "ui/UIFocus.h"

namespace {

using engine::PointerBit;
using engine::PointerEventKind;
using engine::Vec2;

constexpr unsigned kPress =
    PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) | PointerBit(PointerEventKind::Click);

// A 200 x 100 control left of centre, another one right of it, and a full-screen mask on
// top whose hole sits over the first.
class FocusMaskTest : public ui_test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Rect(canvas_, "Target", {-200, 0}, {200, 100})->AddComponent<ui_test::Recorder>(kPress, &log_);
        Rect(canvas_, "Other", {300, 0}, {200, 100})->AddComponent<ui_test::Recorder>(kPress, &log_);
        engine::Node* mask = Rect(canvas_, "FocusMask", {0, 0}, {1080, 1920});
        mat_ = std::make_shared<engine::Material>("focus");
        focus_ = mask->AddComponent<game::UIFocus>();
        focus_->UICanvas = canvas_->handle();
        focus_->mMaskMat = mat_;
        auto* penetrate = mask->AddComponent<game::UGUIPenetrate>();
        penetrate->UIFocus = focus_->handle<game::UIFocus>();
        penetrate->ParentRect = canvas_->handle();
        focus_->FocusUI(canvas_->Find("Target"), 1);
    }

    std::vector<std::string> log_;
    std::shared_ptr<engine::Material> mat_;
    game::UIFocus* focus_ = nullptr;
};

TEST_F(FocusMaskTest, HoleCoversTheControlAndClosesIn) {
    // Half the diagonal of the 200 x 100 control: the square root of 100² + 50² is 111.8034. The
    // value acts as the hole's radius, as the next test uses it.
    EXPECT_NEAR(focus_->mDiameter, 111.8034f, 1e-3);
    EXPECT_FLOAT_EQ(focus_->center.x, -200);
    EXPECT_FLOAT_EQ(focus_->center.y, 0);
    EXPECT_FLOAT_EQ(mat_->GetVector("_Center").x, -200);
    EXPECT_FLOAT_EQ(mat_->GetFloat("_Diameter"), game::UIFocus::kOpenDiameter);
    // The hole starts wide open and shrinks to its final size within this time.
    RunFor(0.4);
    EXPECT_NEAR(mat_->GetFloat("_Diameter"), focus_->mDiameter, 1e-3);
}

TEST_F(FocusMaskTest, OnlyPointsStrictlyInsideTheHoleCount) {
    const float r = focus_->mDiameter;
    EXPECT_TRUE(focus_->ClickInsideArea({-200, 0}));
    EXPECT_TRUE(focus_->ClickInsideArea({-200 + r - 0.01f, 0}));
    // The edge itself is outside.
    EXPECT_FALSE(focus_->ClickInsideArea({-200 + r, 0}));
    EXPECT_FALSE(focus_->ClickInsideArea({300, 0}));
}

TEST_F(FocusMaskTest, PressInsideTheHoleReachesTheControlBelow) {
    Tap(kCenter + Vec2{-200, 0});
    EXPECT_EQ(log_, (std::vector<std::string>{"Target:down", "Target:up", "Target:click"}));
}

// The tap lands on the other control, 500 units from the hole's centre, and still that control
// hears nothing.
TEST_F(FocusMaskTest, PressOutsideTheHoleIsSwallowed) {
    Tap(kCenter + Vec2{300, 0});
    EXPECT_TRUE(log_.empty());
}

// The tap is 60 units above the centre, inside the hole, while the control ends at 50, so the
// press must not be redirected to it.
TEST_F(FocusMaskTest, PressInTheHoleOverNothingGoesNowhere) {
    // Inside the hole (radius ~112) but past the control's 100-unit height.
    Tap(kCenter + Vec2{-200, 60});
    EXPECT_TRUE(log_.empty());
}

}  // namespace
