/*
 * Drags a scroll view through the event system and checks where its content ends up when it is
 * clamped, elastic or coasting. The content is 600 taller than the view, so its anchored y runs
 * from 0 at the top, normalized position 1, to 600 at the bottom, normalized position 0. Frames
 * must run between pointer events and after release for the movement to show.
 */
#include "UiFixture.h"

#include "engine/RectMask.h"
#include "engine/ScrollRect.h"

using namespace engine;
using ui_test::UiTest;

namespace {

// A 400 x 400 vertical list whose 400 x 1000 content starts with its top at the view's top.
class ScrollRectTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Node* view = Rect(canvas_, "view", {}, {400, 400});
        view->AddComponent<RectMask>();
        content_ = Rect(view, "content", {}, {400, 1000}, false);
        // With anchor and pivot both at the top centre, y is 0 when the tops meet and grows as the
        // content moves up.
        content_->SetAnchors({0.5f, 1}, {0.5f, 1});
        content_->SetPivot({0.5f, 1});
        content_->SetAnchoredPosition({});
        scroll_ = view->AddComponent<ScrollRect>();
        scroll_->SetContent(content_);
        scroll_->SetHorizontal(false);
        scroll_->onValueChanged().Add([this](Vec2) { ++changes_; });
    }
    // Drags from the view's centre by `dy` in `steps` frames; releases when asked.
    void Drag(float dy, int steps, bool release = true) {
        auto& es = EventSystem::Get();
        es.PointerDown(0, kCenter);
        RunFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // The last step lands exactly on dy: Drag(200, 4) goes through 50, 100, 150 and 200.
            es.PointerMove(0, kCenter + Vec2{0, dy * static_cast<float>(i) / static_cast<float>(steps)});
            RunFrames(1);
        }
        // Without a release pointer 0 stays down, and the caller must lift it.
        if (!release) return;
        es.PointerUp(0, kCenter + Vec2{0, dy});
        RunFrames(1);
    }
    float y() const { return content_->anchoredPosition().y; }

    Node* content_ = nullptr;
    ScrollRect* scroll_ = nullptr;
    int changes_ = 0;
};

}  // namespace

TEST_F(ScrollRectTest, ClampedContentStopsAtItsEdges) {
    scroll_->SetMovementType(ScrollRect::MovementType::Clamped);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 1);
    Drag(2000, 4);
    EXPECT_FLOAT_EQ(y(), 600);
    EXPECT_FLOAT_EQ(scroll_->verticalNormalizedPosition(), 0);
    RunFor(1);
    EXPECT_FLOAT_EQ(y(), 600) << "inertia does not carry past the edge";
    Drag(-5000, 2);
    EXPECT_FLOAT_EQ(y(), 0);
    EXPECT_GT(changes_, 0);
    EXPECT_FLOAT_EQ(scroll_->velocity().x, 0);
}

TEST_F(ScrollRectTest, ElasticContentOverstretchesThenSettlesBack) {
    Drag(1000, 4, false);
    // The finger has moved 1000, so y lies between the edge at 600 and the finger's own distance.
    EXPECT_GT(y(), 600);
    EXPECT_LT(y(), 1000) << "past the edge the content follows less than the finger";
    EventSystem::Get().PointerUp(0, kCenter + Vec2{0, 1000});
    RunFor(2);
    EXPECT_NEAR(y(), 600, 0.5f);
    EXPECT_FALSE(scroll_->dragging());
}

TEST_F(ScrollRectTest, InertiaCarriesOnAndDecays) {
    Drag(200, 4);
    const float released = y();
    EXPECT_GT(scroll_->velocity().y, 0);
    RunFrames(5);
    EXPECT_GT(y(), released);
    RunFor(10);
    EXPECT_FLOAT_EQ(scroll_->velocity().y, 0);
}

TEST_F(ScrollRectTest, NormalizedPositionRoundTripsAndSurvivesShortContent) {
    scroll_->SetVerticalNormalizedPosition(0.25f);
    // Position 0.25 is a quarter up from the bottom: 600 * (1 - 0.25) = 450.
    EXPECT_FLOAT_EQ(y(), 450);
    EXPECT_NEAR(scroll_->verticalNormalizedPosition(), 0.25f, 1e-5f);
    content_->SetSize({400, 100});  // shorter than the view
    const float v = scroll_->verticalNormalizedPosition();
    // There is no distance to scroll here, so dividing by it would give no usable position; either
    // end is accepted.
    EXPECT_TRUE(v == 0 || v == 1);
    scroll_->SetVerticalNormalizedPosition(0.5f);
    EXPECT_TRUE(std::isfinite(y()));
}
