#include <gtest/gtest.h>

#include "engine/Node.h"
#include "net/PlatfromMgr.h"
#include "support/GameTest.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"

namespace {

class BridgeWiringTest : public testing_support::GameTest {};

// The bridge puts the top mask up while the host works on a purchase or a video, and shows
// its refusals as toasts: in the running game both reach the panel manager.
TEST_F(BridgeWiringTest, TheBridgesMaskAndToastsReachThePanelManager) {
    ASSERT_TRUE(StartInTown(testing_support::PlayerAtLevelSeven()));
    game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
    ASSERT_TRUE(mgr && mgr->TopMask);
    testing_support::LogCapture log;
    const auto& hooks = game::PlatfromMgr::hooks();
    hooks.ShowTopMask();
    EXPECT_TRUE(mgr->TopMask->activeSelf());
    hooks.HideTopMask();
    EXPECT_FALSE(mgr->TopMask->activeSelf());
    hooks.ShowText(469);
    EXPECT_FALSE(log.Contains("no panel manager")) << "every step is connected";
}

}  // namespace
