/*
 * Checks how the photo panel sizes, reveals and animates its picture. Each test opens a picture by
 * item id through the canvas manager, then reads the figure's transform, its alpha and the clip on
 * track 0 while simulated time advances. Picture 6031 has its own path, playing at once and
 * unscaled, while picture 1 stands for the ordinary timed sequence.
 */
#include "ui/PhotoPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PanelFixture.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/SkeletonAnimation.h"
#include "engine/TrackEntry.h"
#include "engine/Tweens.h"
#include "support/LogCapture.h"

namespace ui_test {
namespace {

namespace fs = std::filesystem;
using game::PhotoPanel;

class PhotoPanelTest : public PanelFixture {
protected:
    void SetUp() override {
        // The base goes first because it sets assets_ and creates the folder these files are
        // copied into.
        PanelFixture::SetUp();
        for (const char* shipped : {"panel/PhotoPanel.json", "configs/PlotPhotoConfigs.json", "skeleton/Photo1.json",
                                    "skeleton/Photo6031.json"}) {
            fs::create_directories((assets_ / shipped).parent_path());
            fs::copy_file(fs::path(MG_ASSET_DIR) / shipped, assets_ / shipped);
        }
    }
    PhotoPanel* Open(int itemId) {
        mgr().ShowPhotoPanel(itemId);
        // Null when the panel is absent or of another type, so callers assert on the result.
        return dynamic_cast<PhotoPanel*>(mgr().GetPanel(PhotoPanel::kName));
    }
    static std::string Playing(const PhotoPanel& panel) {
        // Track 0 without an entry reads as an empty name.
        const auto entry = panel.Figure->GetCurrent(0);
        return entry ? entry->animationName : "";
    }
    static float Alpha(const PhotoPanel& panel) { return panel.Figure->color().a; }
};

// The expected scale is the smaller of width / 750 and height / 650, and x is -27 times it. At
// 1080 x 1920 that is min(1.44, 2.95) = 1.44 and x = -38.88; at 1080 x 800 the height decides with
// 1.23.
TEST_F(PhotoPanelTest, AnyOtherPictureFitsTheCanvasByItsWidthOrHeight) {
    struct Case {
        engine::Vec2 canvas;
        float scale, x;
    };
    for (const Case c : {Case{{1080, 1920}, 1.44f, -38.88f}, Case{{720, 1280}, 0.96f, -25.92f},
                         Case{{1080, 800}, 800.0f / 650, -27 * 800.0f / 650}}) {
        SCOPED_TRACE(std::to_string(c.canvas.x) + " x " + std::to_string(c.canvas.y));
        engine::Canvas::SetScreenSize(c.canvas);
        mgr().node()->parent()->GetComponent<engine::Canvas>()->SetReferenceResolution(c.canvas);
        RunFrames(1);
        mgr().DataInit();  // where the manager reads its canvas size
        // Stops here if the manager kept the old size, since the numbers below would then fail for
        // an unrelated reason.
        ASSERT_EQ(mgr().GetCanvasSize().x, c.canvas.x);
        PhotoPanel* panel = Open(1);
        ASSERT_NE(panel, nullptr);
        const engine::Node* figure = panel->Figure->node();
        EXPECT_FLOAT_EQ(figure->localScale().x, c.scale);
        EXPECT_FLOAT_EQ(figure->localPosition().x, c.x);
        EXPECT_FLOAT_EQ(figure->localPosition().y, 20);
    }
}

TEST_F(PhotoPanelTest, Picture6031PlaysAtOnceUnscaledWhileOthersWaitThenShowThenStand) {
    PhotoPanel* panel = Open(6031);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->node()->parent()->name(), "BottomPanelParent");
    EXPECT_EQ(Playing(*panel), "6031-plot-6031");
    EXPECT_EQ(Alpha(*panel), 1);
    EXPECT_EQ(panel->Figure->node()->localPosition(), (engine::Vec3{-212, -52, 0}));
    EXPECT_EQ(panel->Figure->node()->localScale(), (engine::Vec3{1, 1, 1}));

    panel = Open(1);
    EXPECT_EQ(Alpha(*panel), 0);
    // The checks at 0.15 s and 0.25 s bracket the reveal; those at 1.15 s and 1.3 s bracket the
    // change from "show" to "stand".
    RunFor(0.15);
    EXPECT_EQ(Alpha(*panel), 0);
    RunFor(0.1);
    EXPECT_EQ(Alpha(*panel), 1);
    EXPECT_EQ(Playing(*panel), "show");
    RunFor(0.9);
    EXPECT_EQ(Playing(*panel), "show");
    RunFor(0.15);
    EXPECT_EQ(Playing(*panel), "stand");
}

// A new picture or the plot's close stops the last one's steps.
TEST_F(PhotoPanelTest, ANewPictureOrTheCloseStopsTheRunningSequence) {
    PhotoPanel* panel = Open(1);
    ASSERT_NE(panel, nullptr);
    Open(6031);
    // Long enough to pass the moment when picture 1 would have started "show", so a leftover step
    // would replace the clip here.
    RunFor(0.3);
    EXPECT_EQ(Playing(*panel), "6031-plot-6031");
    Open(1);
    // Closes while picture 1 is still waiting at alpha 0; the close must bring the figure back to
    // alpha 1 and leave no tween under the panel's id.
    mgr().ClosePhotoPanel();
    EXPECT_FALSE(panel->node()->activeSelf());
    EXPECT_EQ(Alpha(*panel), 1);
    EXPECT_EQ(engine::Tweens::PlayingCount(PhotoPanel::kTweenId), 0);
}

TEST_F(PhotoPanelTest, APictureWithoutAConfigurationShowsNothingAndLogs) {
    testing_support::LogCapture log;
    PhotoPanel* panel = Open(4242);
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(log.Contains("no picture 4242"));
    EXPECT_EQ(Alpha(*panel), 0);
    EXPECT_EQ(panel->Figure->data(), nullptr);
    // Outlasts the whole 1.3 s sequence of an ordinary picture, so a late reveal would be caught.
    RunFor(1.5);
    EXPECT_EQ(Alpha(*panel), 0);
}

}  // namespace
}  // namespace ui_test
