/*
 * Drives the blind box panels on a staged canvas, calling the click handlers directly and letting
 * frames run for the light and the reveals. A draw is charged and its prizes are stored early, and
 * the result screen that comes later just shows them, so the draw tests compare the store before
 * the result and after its close. Closing a ten-draw's result is also the step that can start a
 * guarantee reveal. Starting values go into the live player and event records before the panel
 * opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/BlindboxData.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/blindbox/BlindboxEvent.h"
#include "events/blindbox/BlindboxModule.h"
#include "events/blindbox/BlindboxPanel.h"
#include "events/blindbox/BlindboxSidePanels.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "support/PanelCanvasTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace {

using game::BlindboxEvent;
using game::BlindboxRules;
using game::NodeLookup;

// The game canvas with the draws' wiring, the event running and its guide seen.
class BlindboxPanelsTest : public testing_support::PanelCanvasTest {
protected:
    // The base canvas comes first, since the module is connected to its manager and the stage is
    // set on its HUD. Guide and start flags are cleared so that neither plays a part by default;
    // the start check's test sets them again.
    void SetUp() override {
        PanelCanvasTest::SetUp();
        StageEventPanels();
        game::BlindboxModule::Connect(*mgr_);
        RunFrames(1);
        hud_->BlindboxStage = game::ActivityStage::Ing;
        hud_->eventButtons().Button(BlindboxRules::kActivity)->SetActive(true);
        Data().IsGuide = false;
        Data().IsStart = false;
        Data().Code = "1017_3";
    }
    static game::BlindboxData& Data() { return BlindboxEvent::Data(); }
    // Gives null when the panel is not active after 30 frames or is of another type, so callers
    // assert on the result before using it.
    game::BlindboxPanel* Open() {
        mgr_->ShowBlindboxPanel();
        RunFrames(30);
        return Active(BlindboxEvent::kPanel) ? dynamic_cast<game::BlindboxPanel*>(mgr_->GetPanel(BlindboxEvent::kPanel)) : nullptr;
    }
    static bool ResultShown(const game::BlindboxPanel& panel) {
        return NodeLookup::IsShown(panel.LotteryPanel) && NodeLookup::IsShown(panel.LotteryPanelBtn);
    }
    // Polls in steps of 0.1 s and looks once more after the last step, so a result that appears
    // right at the limit still counts.
    bool RunUntilResult(const game::BlindboxPanel& panel, double seconds) {
        for (double t = 0; t < seconds; t += 0.1) {
            if (ResultShown(panel)) return true;
            RunFor(0.1);
        }
        return ResultShown(panel);
    }
    // The event's own analytics codes.
    std::vector<std::string> Sent() const {
        std::vector<std::string> codes;
        // The prefix filter drops other clicks recorded by the host, and the empty test guards
        // args[0].
        for (const auto& call : host_->calls)
            if (call.operation == "clickEvent" && !call.args.empty() && call.args[0].starts_with("A1017"))
                codes.push_back(call.args[0]);
        return codes;
    }
};

TEST_F(BlindboxPanelsTest, WithoutThePriceADrawOpensTheStoreAndChangesNothing) {
    // One below the price of a single draw, which is 20: the next test goes from 100 to 80.
    Player().Diamond = 19;
    game::BlindboxPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const std::vector<int> types = panel->Set.TypeList;
    panel->OnClickedSingleBtn();
    RunFrames(30);
    EXPECT_TRUE(Active("StorePanel"));
    panel->OnClickedConsecutiveBtn();
    RunFrames(10);
    EXPECT_EQ(Player().Diamond, 19);
    EXPECT_EQ(Data().Accumulate + Data().GuaranteeCount + Data().LotteryBlueCount + Data().LotteryGoldCount, 0);
    EXPECT_TRUE(Data().GetList.empty());
    EXPECT_EQ(panel->Set.TypeList, types) << "the set stays";
    EXPECT_TRUE(Sent().empty());
}

// The single draw is settled when its box is chosen, before the light runs: a quit on the
// result screen leaves one charge and one prize, and the close pays nothing more.
TEST_F(BlindboxPanelsTest, ASingleDrawIsChargedAndPaidOnceWhenItsBoxIsChosenAndTheLightStopsOnIt) {
    Player().Diamond = 100;
    // The draw adds 1 before the box is chosen, so 9 becomes 10 and reaches the Yellow mark.
    Data().LotteryBlueCount = 9;
    game::BlindboxPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    panel->OnClickedSingleBtn();
    EXPECT_EQ(Sent(), std::vector<std::string>{"A1017_3_1"});
    // Long enough to get past the choice of the box, but ahead of the wait for the result screen,
    // so what is stored by now does not depend on the result.
    RunFor(0.4);
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored.has_value());
    const game::BlindboxData& saved = *stored->BlindboxData;
    EXPECT_EQ(saved.Accumulate, 1);
    EXPECT_EQ(saved.GuaranteeCount, 1);
    EXPECT_EQ(saved.LotteryBlueCount, 0) << "10 at the choice: Yellow opens and the meter resets";
    EXPECT_EQ(saved.LotteryGoldCount, 1);
    const auto& prize = panel->Set.List[static_cast<size_t>(panel->LotteryIndex)];
    EXPECT_EQ(saved.GetList, std::vector<std::string>{prize.Code});
    // The prize may itself be diamonds: 100 less the price of 20 is 80, and a prize of 5 diamonds
    // would make it 85.
    const int diamonds = 80 + (prize.Item.Type == game::CommodityType::Diamond ? prize.Item.Count : 0);
    EXPECT_EQ(stored->Diamond, diamonds);

    ASSERT_TRUE(RunUntilResult(*panel, 8));
    EXPECT_EQ(panel->LitMarker(), panel->LotteryIndex) << "the light ends on the won box";
    const auto atResult = StoredPlayer();
    EXPECT_EQ(atResult->Diamond, diamonds) << "a quit here keeps one charge and one prize";
    panel->OnClickedCloseLotteryPanelBtn();
    RunFor(1);
    EXPECT_EQ(Player().Diamond, diamonds) << "the close only shows the prize";
    EXPECT_EQ(Data().GetList.size(), 1u);
    EXPECT_FALSE(NodeLookup::IsShown(panel->LotteryPanel));
}

TEST_F(BlindboxPanelsTest, ATenDrawFrom175PaysTenThenTheGuaranteeTakesTheMeterTo5) {
    Player().Diamond = 200;
    Data().GuaranteeCount = 175;
    game::BlindboxPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // A copy, so that the comparison keeps the boxes as they were at the click.
    const auto set = panel->Set.List;
    panel->OnClickedConsecutiveBtn();
    EXPECT_EQ(Sent(), std::vector<std::string>{"A1017_3_10"});
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored.has_value());
    // 175 + 10 = 185 passes the mark of 180, but the 180 is not taken off until the guarantee's
    // reveal, which leaves 5.
    EXPECT_EQ(stored->BlindboxData->GuaranteeCount, 185) << "settled at the click";
    // A ten-draw adds to the colour meter without opening or resetting it; a single draw at 10
    // would have set it to 0.
    EXPECT_EQ(stored->BlindboxData->LotteryBlueCount, 10) << "moved, not tested";
    for (const auto& prize : set)
        EXPECT_NE(std::find(stored->BlindboxData->GetList.begin(), stored->BlindboxData->GetList.end(), prize.Code),
                  stored->BlindboxData->GetList.end()) << prize.Code;

    ASSERT_TRUE(RunUntilResult(*panel, 6));
    EXPECT_TRUE(NodeLookup::IsShown(panel->LotteryPanelConsecutive));
    panel->OnClickedCloseLotteryPanelBtn();
    EXPECT_TRUE(panel->IsGuarantee) << "the guarantee follows the close";
    EXPECT_EQ(StoredPlayer()->BlindboxData->GuaranteeCount, 5) << "paid when its reveal starts";
    const std::string guarantee = panel->GuaranteeConfig.Code;
    EXPECT_TRUE(panel->GuaranteeConfig.IsGuarantee);
    EXPECT_NE(std::find(Data().GetList.begin(), Data().GetList.end(), guarantee), Data().GetList.end());
    ASSERT_TRUE(RunUntilResult(*panel, 6));
    panel->OnClickedCloseLotteryPanelBtn();
    EXPECT_FALSE(panel->IsGuarantee);
    EXPECT_EQ(Data().GuaranteeCount, 5);
}

// The strip's heading names the prizes still to win; the reward pop-up's cheer over them would
// say something was won before any draw.
TEST_F(BlindboxPanelsTest, ThePrizeStripsHeadingIsNotTheRewardCheer) {
    game::BlindboxPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->Desc2Text, nullptr);
    EXPECT_FALSE(panel->Desc2Text->text().empty());
    EXPECT_NE(panel->Desc2Text->text(), game::CanvasMgr::getInstance()->LanguageText(18));
}

TEST_F(BlindboxPanelsTest, WithEveryGuaranteeWonNoGuaranteeFollowsAndTheMeterReadsItsOwnText) {
    Player().Diamond = 200;
    Data().GuaranteeCount = 400;
    // Asked with an empty won list, GuaranteeLeft returns every guarantee, and so all of them
    // count as won here.
    for (const auto& r : BlindboxRules::GuaranteeLeft(BlindboxEvent::Configs(), {})) Data().GetList.push_back(r.Code);
    game::BlindboxPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(NodeLookup::IsShown(panel->BlindboxPhoto));
    panel->OnClickedConsecutiveBtn();
    ASSERT_TRUE(RunUntilResult(*panel, 6));
    panel->OnClickedCloseLotteryPanelBtn();
    EXPECT_FALSE(panel->IsGuarantee);
    EXPECT_FALSE(NodeLookup::IsShown(panel->LotteryPanel));
    // 400 + 10: with nothing left to give, the meter keeps rising past the mark and no 180 is
    // taken off.
    EXPECT_EQ(Data().GuaranteeCount, 410);
}

TEST_F(BlindboxPanelsTest, TheStartCheckActsOncePerRecordAndOnlyQueuesForAPlayerDueTheGuide) {
    struct Case {
        bool guide;
        bool queued;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        Data().IsStart = true;
        Data().IsGuide = c.guide;
        // Calls are cleared here and the queued box is removed at the end, so that neither the
        // code nor the box of one case can be counted in the next.
        host_->calls.clear();
        BlindboxEvent::CheckBlindbox(*mgr_);
        EXPECT_FALSE(Data().IsStart);
        EXPECT_EQ(mgr_->bulletBoxes().Contains(BlindboxEvent::kPanel), c.queued);
        EXPECT_EQ(Sent(), c.queued ? std::vector<std::string>{"A1017"} : std::vector<std::string>{});
        RunFor(0.3);
        EXPECT_EQ(mgr_->GuidePanelStatus(), c.guide) << "guide 82 at the button";
        mgr_->RemoveBulletBox(BlindboxEvent::kPanel);
    }
    Data().IsStart = true;
    hud_->BlindboxStage = game::ActivityStage::Notice;
    BlindboxEvent::CheckBlindbox(*mgr_);
    EXPECT_TRUE(Data().IsStart) << "not before the event runs";
}

TEST_F(BlindboxPanelsTest, TheListsMarkWonPrizesAndMakeOneRowPerPrize) {
    Data().GetList = {"2_3"};
    mgr_->ShowBlindboxRewardPanel();
    RunFrames(30);
    auto* list = dynamic_cast<game::BlindboxRewardPanel*>(mgr_->GetPanel("BlindboxRewardPanel"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->Count, static_cast<int>(list->Items.size()));
    ASSERT_EQ(list->Content->children().size(), list->Items.size());
    // Row i is matched to Items[i], so this also holds the rows to the order of the items.
    for (size_t i = 0; i < list->Items.size(); ++i)
        EXPECT_EQ(NodeLookup::IsShown(list->Content->children()[i]->Find("tip")), list->Items[i].Code == "2_3") << i;
}

}  // namespace
