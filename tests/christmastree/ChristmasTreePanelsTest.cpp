#include <gtest/gtest.h>

#include <string>

#include "core/PoolMgr.h"
#include "core/data/ChristmasTreeData.h"
#include "engine/Node.h"
#include "events/christmastree/ChristmasTreeEvent.h"
#include "events/christmastree/ChristmasTreeModule.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "support/PanelCanvasTest.h"
#include "ui/BasePanel.h"
#include "ui/GuideConfigs.h"
#include "ui/RewardFlights.h"

namespace {

using game::ChristmasTreeEvent;
using game::ChristmasTreeRules;

// The game canvas with the trees' wiring and the event's button up.
class ChristmasTreePanelsTest : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override {
        PanelCanvasTest::SetUp();
        StageEventPanels();
        game::ChristmasTreeModule::Connect(*mgr_);
        game::ChristmasTreeModule::ConnectInterface(*hud_);
        RunFrames(1);
        hud_->eventButtons().Button(ChristmasTreeRules::kActivity)->SetActive(true);
        Data().Code = "1012_1";
    }
    static game::ChristmasTreeData& Data() { return ChristmasTreeEvent::Data(); }
};

// Once per record: a player due the guide gets "1012", a held queue entry and guide 61 at the
// button; a player who has seen it gets the panel through the queue.
TEST_F(ChristmasTreePanelsTest, TheStartCheckShowsTheGuideOrOpensThePanelThroughTheQueue) {
    struct Case {
        bool guide;
        bool opens;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.guide);
        Data().IsStart = true;
        Data().IsGuide = c.guide;
        host_->calls.clear();
        ChristmasTreeEvent::CheckChristmasTree(*mgr_);
        EXPECT_FALSE(Data().IsStart);
        RunFor(0.5);
        EXPECT_EQ(host_->Sent("1012"), c.guide);
        EXPECT_EQ(Active(ChristmasTreeEvent::kPanel), c.opens);
        EXPECT_EQ(mgr_->GuidePanelStatus(), c.guide) << "guide 61 at the button";
        ChristmasTreeEvent::CheckChristmasTree(*mgr_);
        EXPECT_FALSE(Data().IsStart) << "nothing more until a new record";
        if (game::BasePanel* panel = Active(ChristmasTreeEvent::kPanel) ? mgr_->GetPanel(ChristmasTreeEvent::kPanel) : nullptr)
            panel->OnClickedCloseBtn();
        RunFrames(30);
        EXPECT_FALSE(mgr_->bulletBoxes().Contains(ChristmasTreeEvent::kPanel) && c.opens) << "the panel's close frees the queue";
    }
}

}  // namespace
