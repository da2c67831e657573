/*
 * Checks the texts of the download widget and its two copies, one on the HUD and one in the town
 * scene. The first three tests call the formatting code directly, without a fixture. The other two
 * go through InterfaceDown, which hands each value to both copies, and through CanvasMgr, which
 * turns the byte count into a speed text while the widget shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "bundles/BundleFixture.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "ui/CanvasMgr.h"
#include "ui/DownSpeed.h"

namespace {

using game::DownSpeed;
using game::InterfaceDown;

TEST(DownloadWidgetText, PercentIsFloorOfTheFraction) {
    // 0.999 must not round up, so 100% appears only at 1.0. 0.29f is stored slightly below 0.29:
    // multiplied by 100 in double precision it gives 28.999999, whose floor is 28, yet 29% is
    // expected. A value that is not a number reads as 0%.
    const std::pair<float, const char*> cases[] = {
        {0.999f, "99%"}, {1.0f, "100%"}, {0.0f, "0%"}, {0.29f, "29%"}, {0.5f, "50%"}, {std::nanf(""), "0%"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(InterfaceDown::PercentText(value), text) << value;
    EXPECT_EQ(InterfaceDown::CountOf(4), "4/13");
}

TEST(DownloadWidgetText, SpeedKeepsFourCharactersAndSwitchesToMegabytes) {
    // The digits are cut and not rounded: 12.34567 becomes 12.3 and 1023.5 becomes 1023. The unit
    // changes at exactly 1024, so 1536 reads as 1.5 megabytes.
    const std::pair<float, const char*> cases[] = {
        {1536.0f, "1.5/mb"}, {12.34567f, "12.3/kb"}, {1024.0f, "1/mb"}, {2.0f, "2/kb"}, {1023.5f, "1023/kb"},
        {0.5f, "0.5/kb"}};
    for (const auto& [kilobytes, text] : cases) EXPECT_EQ(DownSpeed::Format(kilobytes), text) << kilobytes;
}

TEST(DownloadWidgetText, SpeedComparesWithTheLastTick) {
    // Next takes the running byte total and shows its growth since the last call. The third call
    // grows by 1536 * 1024 bytes, hence 1.5/mb. A total below the last one gives 0kb/s and becomes
    // the new base, so 612 after 100 shows 512 bytes as 0.5/kb.
    DownSpeed speed;
    EXPECT_EQ(speed.Next(0), "0kb/s");
    EXPECT_EQ(speed.Next(2048), "2/kb");
    EXPECT_EQ(speed.Next(2048 + 1536 * 1024), "1.5/mb");
    EXPECT_EQ(speed.Next(100), "0kb/s");  // a new file began
    EXPECT_EQ(speed.Next(100 + 512), "0.5/kb");
}

class DownloadWidgetTest : public bundles_test::BundleTest {
protected:
    static std::string TextAt(engine::Node* root, const char* path) {
        engine::Node* node = root->Find(path);
        return node ? node->GetComponent<engine::Text>()->text() : "<missing>";
    }
};

TEST_F(DownloadWidgetTest, BothCopiesShowTheSameValuesAndHideTogether) {
    engine::Node* town = engine::Node::Create("Town");
    widget_->SetStatus(true);
    widget_->UpdateCount(3);
    widget_->AttachSceneDown(town);  // a late town copy starts with what the HUD shows
    engine::Node* scene = town->Find("SceneDown");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(TextAt(scene, "SceneCountText"), "3/13");

    widget_->UpdateProgress(0.999f);
    widget_->UpdateSpeed("12.3/kb");
    // The town copy has the same nodes under names that begin with Scene, so one loop can check
    // both.
    for (const auto& [root, prefix] : {std::pair{widget_->node(), ""}, std::pair{scene, "Scene"}}) {
        EXPECT_EQ(TextAt(root, (std::string(prefix) + "ProgressText").c_str()), "99%");
        EXPECT_EQ(TextAt(root, (std::string(prefix) + "SpeedText").c_str()), "12.3/kb");
        EXPECT_FLOAT_EQ(root->Find(std::string(prefix) + "Icon")->GetComponent<engine::Image>()->fillAmount(), 0.999f);
    }
    widget_->SetStatus(false);
    EXPECT_FALSE(widget_->IsShown());
    EXPECT_FALSE(scene->activeSelf());

    engine::Node::Destroy(town);
    RunFrames(1);
    widget_->UpdateCount(5);  // the town went with its scene; the HUD copy still works
    EXPECT_EQ(TextAt(widget_->node(), "CountText"), "5/13");
}

TEST_F(DownloadWidgetTest, TheSpeedStepRunsOnlyWhileTheWidgetShows) {
    auto* canvas = engine::Node::Create("GameCanvas")->AddComponent<game::CanvasMgr>();
    auto* net = game::NetworkMgr::getInstance();
    widget_->SetStatus(true);
    net->BytesCount = 1024;
    canvas->UpdateDownSpeed();
    EXPECT_EQ(TextAt(widget_->node(), "SpeedText"), "1/kb");

    widget_->SetStatus(false);
    net->BytesCount = 1024 * 1024;
    canvas->UpdateDownSpeed();  // hidden: neither the text nor the stored count changes
    EXPECT_EQ(TextAt(widget_->node(), "SpeedText"), "1/kb");
    widget_->SetStatus(true);
    // 4096 less the 1024 stored by the first step is 3072, hence 3/kb. Had the hidden step stored
    // its megabyte, the total would have fallen and the text would read 0kb/s.
    net->BytesCount = 4096;
    canvas->UpdateDownSpeed();
    EXPECT_EQ(TextAt(widget_->node(), "SpeedText"), "3/kb");
}

}  // namespace
