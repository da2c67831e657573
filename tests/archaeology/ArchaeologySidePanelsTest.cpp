/*
 * Runs the event's side panels on a canvas without the board: the pack shop, the welfare ladder,
 * the milestone list and the end list. The tests write the player's event record directly, open a
 * panel through the canvas manager and press its buttons by calling their handlers. Purchases go
 * out as a billing request to the host and come back as a message, which Pay plays. The results
 * are read from the live player and, where a save matters, from the stored one. Panels and timers
 * move only while frames run, so the checks come after a RunFrames or RunFor.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/ArchaeologyData.h"
#include "core/schedule/GardenInfo.h"
#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/archaeology/ArchaeologyOffers.h"
#include "events/archaeology/ArchaeologyPanels.h"
#include "events/archaeology/ArchaeologyProgressPanel.h"
#include "events/archaeology/ArchaeologyRewardPanel.h"
#include "events/archaeology/ArchaeologyWelfarePanel.h"
#include "events/common/PaidFreePackPanel.h"
#include "events/common/ToolPackPanel.h"
#include "game/GameMgr.h"
#include "hud/EventButtons.h"
#include "support/PanelCanvasTest.h"
#include "ui/GuideConfigs.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace {

constexpr int kActivity = 1041;
constexpr int kCoin = 100;

// The game canvas with the dig-down side panels wired and the event's button up.
class ArchaeologySidePanelsTest : public testing_support::PanelCanvasTest {
protected:
    // The base sets up the canvas and the HUD that the panels are wired to, so it has to run
    // first.
    void SetUp() override {
        PanelCanvasTest::SetUp();
        StageEventPanels();
        game::ArchaeologyPanels::Register();
        game::ArchaeologyPanels::Connect(*mgr_);
        game::ArchaeologyPanels::ConnectInterface(*hud_);
        RunFrames(1);
        hud_->eventButtons().Button(kActivity)->SetActive(true);
        Data().IsStart = false;
        // An hour ahead, so the daily switch does not come during a test. A test that wants a
        // switch changes PickType itself.
        Data().Time = kNow + 3600;
    }
    static game::ArchaeologyData& Data() { return game::RecordOf(Player().ArchaeologyData); }
    // The event's schedule entry, which holds the price ids. It shares its name with the player's
    // record but is a different object.
    static game::GardenInfo& Schedule() { return *game::GameMgr::getInstance()->ArchaeologyData; }
    template <class P>
    P* Shown(const std::string& name) const {
        // Null both when the panel is closed and when the name belongs to a panel of another type,
        // so one null check covers the two.
        return mgr_->IsPanelActive(name) ? dynamic_cast<P*>(mgr_->GetPanel(name)) : nullptr;
    }
    // Plays the billing answer that the Android side sends back by message. The frames after it
    // let the panel act on the answer.
    void Pay(bool ok = true) {
        EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", ok ? "true" : "false"));
        RunFrames(2);
    }
    std::string Billed() const {
        const std::vector<std::string> args = host_->Last("GooglePay");
        return args.empty() ? std::string() : args.back();
    }
    bool Billed(const std::string& tag) const {
        // Searches every argument of the latest request, so the tag's position does not matter.
        // With no request the list is empty and the answer is false.
        const std::vector<std::string> args = host_->Last("GooglePay");
        return std::find(args.begin(), args.end(), tag) != args.end();
    }
    // The top mask may not have been created yet, which counts as not masked.
    bool Masked() const { return mgr_->TopMask && mgr_->TopMask->activeSelf(); }
};

// The tag sent to billing joins the activity and the price id, here 1041 and 3. The same pack is
// bought twice, first with a failed answer and then with a good one.
TEST_F(ArchaeologySidePanelsTest, TheFourthPackGrantsEveryGoodOnceAndAFailedOneNothing) {
    Data().PickType = 2;
    Data().Count = 0;
    Schedule().Price4Id = 3;
    const int diamonds = Player().Diamond;
    const int energy = Player().Energy;
    mgr_->ShowArchaeologyPickPanel();
    RunFrames(30);
    auto* shop = Shown<game::ToolPackPanel>(game::ArchaeologyOffers::kPickPanel);
    ASSERT_NE(shop, nullptr);
    shop->OnClickedBuy4Btn();
    EXPECT_TRUE(Billed("1041_3"));
    Pay(false);
    EXPECT_EQ(Data().Count, 0) << "a failed purchase grants nothing";
    EXPECT_NE(Shown<game::ToolPackPanel>(game::ArchaeologyOffers::kPickPanel), nullptr) << "and leaves the shop open";
    RunFor(1.5);
    shop->OnClickedBuy4Btn();
    Pay();
    // Nothing is waiting for this answer any more. If it granted again, the shovels would come to
    // 22 and not 11.
    Pay();  // a repeated answer
    RunFor(2);
    EXPECT_EQ(Data().Count, 11) << "2 + 3 + 6 shovels";
    EXPECT_EQ(Player().Diamond, diamonds + 530);
    EXPECT_EQ(Player().Energy, energy + 350);
    EXPECT_FALSE(host_->Sent("1041_3")) << "the shop sends no analytics";
    EXPECT_EQ(Shown<game::ToolPackPanel>(game::ArchaeologyOffers::kPickPanel), nullptr);
}

// Both offers follow PickType, 1 for the ladder and 2 for the shop, and each has to close by
// itself when the value turns to the other.
TEST_F(ArchaeologySidePanelsTest, EachOfferCountsDownToTheSwitchAndClosesWithinASecondOfOneThatNoLongerNamesIt) {
    struct Case {
        int pickType;
        const char* panel;
    };
    for (const Case& c : std::vector<Case>{{2, game::ArchaeologyOffers::kPickPanel}, {1, game::ArchaeologyOffers::kWelfarePanel}}) {
        Data().PickType = c.pickType;
        if (c.pickType == 2) mgr_->ShowArchaeologyPickPanel();
        else mgr_->ShowArchaeologyWelfarePanel();
        RunFor(1.2);
        ASSERT_TRUE(Active(c.panel)) << c.panel;
        const engine::Text* time = game::NodeLookup::TextAt(*mgr_->GetPanel(c.panel)->node(), "bg/TimeText", c.panel);
        ASSERT_NE(time, nullptr);
        EXPECT_EQ(time->text().rfind("<sprite=0> ", 0), 0u) << c.panel;
        // A little over a second has run off the hour, so the minutes read 59.
        EXPECT_NE(time->text().find("59"), std::string::npos) << c.panel << " counts to the switch in an hour: " << time->text();
        // Swaps the two offers: 3 - 2 = 1 and 3 - 1 = 2.
        Data().PickType = 3 - c.pickType;
        // Just over a second, enough for a check made once a second to see the change.
        RunFor(1.05);
        EXPECT_FALSE(Active(c.panel)) << c.panel;
    }
}

// WelfareCount is the ladder's step: 0 waits for the payment, 1 opens the free step, and claiming
// that one sets it back to 0. The record is the only thing that tells the steps apart, so it must
// be right in the save too.
TEST_F(ArchaeologySidePanelsTest, ThePaidStepThenTheFreeStepPayBothSetTheLadderBackSaveAndClose) {
    Data().PickType = 1;
    Data().Count = 0;
    Schedule().Price5Id = 3;
    const int diamonds = Player().Diamond;
    const int energy = Player().Energy;
    mgr_->ShowArchaeologyWelfarePanel();
    RunFrames(30);
    auto* welfare = Shown<game::ArchaeologyWelfarePanel>(game::ArchaeologyOffers::kWelfarePanel);
    ASSERT_NE(welfare, nullptr);
    // Pressed too early on purpose: at step 0 the free button must do nothing.
    welfare->OnClickedBuy2Btn();
    EXPECT_EQ(Data().Count, 0) << "the free step waits for the paid one";
    welfare->OnClickedBuy1Btn();
    EXPECT_TRUE(Billed("1041_3"));
    Pay();
    EXPECT_TRUE(host_->Sent("1041_3")) << "the paid step's tag goes out as analytics";
    EXPECT_EQ(Data().WelfareCount, 1);
    EXPECT_EQ(Data().Count, 1);
    EXPECT_TRUE(Masked()) << "the lock breaks under the top mask";
    RunFor(1.2);
    EXPECT_FALSE(Masked());
    EXPECT_FALSE(game::NodeLookup::IsShown(welfare->Lock2));
    welfare->OnClickedBuy2Btn();
    RunFrames(30);
    EXPECT_EQ(Data().Count, 2);
    // Diamonds and energy are compared with their values before the first step, so these are the
    // sums of both steps.
    EXPECT_EQ(Player().Diamond, diamonds + 100);
    EXPECT_EQ(Player().Energy, energy + 80);
    EXPECT_EQ(Data().WelfareCount, 0);
    ASSERT_TRUE(StoredPlayer());
    EXPECT_EQ(game::RecordOf(StoredPlayer()->ArchaeologyData).WelfareCount, 0) << "saved";
    EXPECT_FALSE(Active(game::ArchaeologyOffers::kWelfarePanel));
    // The same panel object is shown again, so this also checks that it sets its buttons anew from
    // the record on opening.
    mgr_->ShowArchaeologyWelfarePanel();
    RunFrames(30);
    EXPECT_TRUE(game::NodeLookup::IsShown(welfare->Btn)) << "reopened on the paid step";
}

// The switch can close the ladder while its lock is still falling: the mask goes with it.
TEST_F(ArchaeologySidePanelsTest, ASwitchDuringTheLockBreakLeavesNoTopMaskBehind) {
    Data().PickType = 1;
    mgr_->ShowArchaeologyWelfarePanel();
    RunFrames(30);
    auto* welfare = Shown<game::ArchaeologyWelfarePanel>(game::ArchaeologyOffers::kWelfarePanel);
    ASSERT_NE(welfare, nullptr);
    welfare->OnClickedBuy1Btn();
    Pay();
    ASSERT_TRUE(Masked());
    // The switch comes while the lock is still breaking, before the step that would normally take
    // the mask down. A mask left behind would stay over the whole canvas after its panel is gone.
    Data().PickType = 2;
    RunFor(1.0);
    EXPECT_FALSE(Active(game::ArchaeologyOffers::kWelfarePanel));
    RunFor(1.0);
    EXPECT_FALSE(Masked());
}

// With 15 points the first row is reached at 10 and the second, due at 10 + 20 = 30, is not.
TEST_F(ArchaeologySidePanelsTest, TheMilestoneListMarksReachedRowsFillsTheBarAndCentresTheNextMilestone) {
    Data().ProgressCount = 15;  // the shipped track starts with 10 and 20
    mgr_->ShowArchaeologyProgressPanel();
    RunFor(1);
    auto* list = Shown<game::ArchaeologyProgressPanel>(game::ArchaeologyProgressPanel::kName);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Level, 0);
    EXPECT_FLOAT_EQ(list->Progress->size().y, 160);
    ASSERT_GE(list->Items->childCount(), 2);
    const engine::Node* first = list->Items->GetChild(0);
    const engine::Node* second = list->Items->GetChild(1);
    EXPECT_TRUE(game::NodeLookup::IsShown(first->Find("complete")));
    EXPECT_FALSE(game::NodeLookup::IsShown(second->Find("complete")));
    EXPECT_EQ(first->Find("photo")->GetComponent<engine::Image>()->sprite(), "icon/castle_update_1");
    EXPECT_EQ(second->Find("photo")->GetComponent<engine::Image>()->sprite(), "icon/castle_update_2");
    // A reached row is dimmed to half its opacity.
    EXPECT_FLOAT_EQ(first->Find("bg")->GetComponent<engine::Image>()->color().a, 0.5f);
    // Rows run downwards 220 apart, so a later row has a smaller y.
    EXPECT_FLOAT_EQ(second->localPosition().y, first->localPosition().y - 220);
    EXPECT_FLOAT_EQ(list->Content->localPosition().y, -212) << "towards the second row, as far as the scroll range goes";
    const int rows = list->Items->childCount();
    list->OnClickedCloseBtn();
    RunFor(1);
    mgr_->ShowArchaeologyProgressPanel();
    RunFor(1);
    // Opening the list again must reuse the rows; building them on each opening would double the
    // count here.
    EXPECT_EQ(list->Items->childCount(), rows) << "rows are built once";
}

// Shovels turn into gold one for one, and pieces from the chest and the board are added up by
// item: one coin from the chest and two from the board make 3, while the brick (170) is left out.
TEST_F(ArchaeologySidePanelsTest, TheEndListPaysOnceOnTheClaimAndAKillBeforeItKeepsTheEndDue) {
    Data().Count = 4;
    Data().IsEnd = true;
    Data().Chest.resize(1);
    Data().Chest[0].ItemId = kCoin;
    Data().List.resize(3);
    Data().List[0].ItemId = kCoin;
    Data().List[1].ItemId = 170;
    Data().List[2].ItemId = kCoin;
    const int gold = Player().Gold;
    mgr_->ShowArchaeologyRewardPanel();
    RunFrames(30);
    auto* end = Shown<game::ArchaeologyRewardPanel>(game::ArchaeologyRewardPanel::kName);
    ASSERT_NE(end, nullptr);
    ASSERT_EQ(end->List.size(), 2u);
    EXPECT_EQ(end->List[0].Type, game::CommodityType::Gold);
    EXPECT_EQ(end->List[0].Count, 4);
    EXPECT_EQ(end->List[1].ItemId, kCoin);
    EXPECT_EQ(end->List[1].Count, 3);
    // Saved while the list is open but not claimed. IsEnd must still be set in that save, or a
    // player who quits here would lose the payout.
    game::PlayerDataManager::Save();
    ASSERT_TRUE(StoredPlayer());
    EXPECT_TRUE(game::RecordOf(StoredPlayer()->ArchaeologyData).IsEnd) << "a kill now offers the end again";
    end->OnClickedQuitBtn();
    end->OnClickedQuitBtn();  // a second tap on the way out
    RunFrames(30);
    // Exactly 4 more gold, so the second tap paid nothing.
    EXPECT_EQ(Player().Gold, gold + 4);
    EXPECT_FALSE(game::RecordOf(StoredPlayer()->ArchaeologyData).IsEnd) << "paid and cleared in one save";
    EXPECT_FALSE(Active(game::ArchaeologyRewardPanel::kName));
}

// Covers the two ways out without a payout. With no shovels and no pieces the panel closes itself;
// with shovels left, the close button gives them up. Either way IsEnd is cleared, so the end is
// not offered again.
TEST_F(ArchaeologySidePanelsTest, AnEmptyEndClosesAtOnceAndTheCloseButtonPaysNothing) {
    Data().Count = 0;
    Data().IsEnd = true;
    mgr_->ShowArchaeologyRewardPanel();
    RunFrames(30);
    EXPECT_FALSE(Active(game::ArchaeologyRewardPanel::kName));
    EXPECT_FALSE(Data().IsEnd);
    Data().Count = 3;
    Data().IsEnd = true;
    const int gold = Player().Gold;
    mgr_->ShowArchaeologyRewardPanel();
    RunFrames(30);
    auto* end = Shown<game::ArchaeologyRewardPanel>(game::ArchaeologyRewardPanel::kName);
    ASSERT_NE(end, nullptr);
    end->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_EQ(Player().Gold, gold);
    EXPECT_FALSE(Data().IsEnd);
}

}  // namespace
