/*
 * Checks how a Canvas scales reference units to screen pixels and sizes its own node to match. The
 * screen size is static, so a test sets it first, reads the scale factor, and then checks node
 * sizes in reference units and world corners in pixels.
 */
#include <gtest/gtest.h>

#include "engine/Canvas.h"
#include "engine/Node.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {
class CanvasTest : public testing_support::EngineTest {
protected:
    void TearDown() override {
        Canvas::SetScreenSize({1080, 1920});
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(CanvasTest, ReferenceUnitsMapToScreenPixels) {
    Canvas::SetScreenSize({720, 1280});
    Node* root = Node::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->SetReferenceResolution({1080, 1920});
    // Both ratios are 2/3 (720 / 1080 and 1280 / 1920), so the result doesn't depend on how width
    // and height are weighted.
    EXPECT_NEAR(canvas->scaleFactor(), 720.0f / 1080.0f, 1e-5f);
    EXPECT_NEAR(root->size().x, 1080, 0.01f);
    EXPECT_NEAR(root->size().y, 1920, 0.01f);

    Node* corner = root->AddChild("corner");  // 100 x 100 in the top-right corner
    corner->SetAnchors({1, 1}, {1, 1});
    corner->SetPivot({1, 1});
    corner->SetSize({100, 100});
    Vec3 w[4];
    corner->GetWorldCorners(w);
    // Corner 2 is the top right and corner 0 the bottom left. 100 units are 66.7 pixels, so the
    // square spans x from 653.3 to 720, which holds 700 but not 600.
    EXPECT_NEAR(w[2].x, 720, 0.01f);
    EXPECT_NEAR(w[2].y, 1280, 0.01f);
    EXPECT_NEAR(w[0].x, 720 - 100 * 720.0f / 1080.0f, 0.01f);
    EXPECT_TRUE(Canvas::RectContainsScreenPoint(*corner, {700, 1270}));
    EXPECT_FALSE(Canvas::RectContainsScreenPoint(*corner, {600, 1270}));
}

TEST_F(CanvasTest, MatchBlendsWidthAndHeightOnALogScale) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Match 0 takes the width ratio, 1080 / 1080 = 1, and match 1 the height ratio, 2340 / 1920 =
    // 1.21875. In the last case the ratios are 2 and 1, and halfway is the root of 2 x 1.
    const Case cases[] = {
        {{1080, 2340}, 0, 1},
        {{1080, 2340}, 1, 2340.0f / 1920.0f},
        {{2160, 1920}, 0.5f, 1.41421356f},  // halfway between 2 and 1 on a log scale
    };
    Node* root = Node::Create("Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    for (const Case& c : cases) {
        Canvas::SetScreenSize(c.screen);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
        EXPECT_NEAR(root->size().x * c.scale, c.screen.x, 0.05f);
        EXPECT_NEAR(root->position().y, c.screen.y / 2, 0.01f);
    }
    Canvas::SetScreenSize({0, 100});  // ignored with a log line
    EXPECT_EQ(Canvas::screenSize(), (cases[2].screen));
}
