/*
 * Follows the two kinds of panel around a pass's running time: the three-step welfare ladder
 * offered after the pass, and the start panel that also serves as the completion notice. The
 * welfare tests set the offer's time and step count in the save record, click the steps and check
 * rewards, locks, masks and the saved text. The start tests queue an entry in the manager, open
 * the panel and leave it in different ways, because whether the entry survives depends on the
 * panel, its mode and the tutorial flag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PassEndFixture.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassStartPanel.h"
#include "events/pass_panels/PassWelfareRows.h"
#include "events/pass_panels/PassWelfarePanel.h"
#include "hud/EventRules.h"
#include "hud/EventSteps.h"
#include "ui/GuideConfigs.h"

namespace {

using game::PassStartPanel;
using game::PassWelfarePanel;

class PassWelfareTest : public pass_end_panels_test::PassEndFixture {
protected:
    game::CakeData& Cake() { return game::RecordOf(Player().CakeData); }
    PassWelfarePanel* OpenCake() {
        mgr_->ShowCakeWelfarePanel();
        RunFrames(30);
        return Panel<PassWelfarePanel>("CakeWelfarePanel");
    }
    // Puts the record into a running offer: the pass is over, a day is left and no step has been
    // bought.
    void StartOffer() {
        Cake().IsStart = false;
        Cake().WelfareTime = kNow + 86400;
        Cake().WelfareCount = 0;
    }
};

TEST_F(PassWelfareTest, TheStepsOpenInOrderAndTheFreeOneEndsTheOffer) {
    StartOffer();
    // The ladder's first step is priced by Price7Id, so 3 ends the purchase tag below.
    director_->CakeData->Price7Id = 3;
    PassWelfarePanel* panel = OpenCake();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(Cake().IsPopWelfare) << "opening clears the pop-up and saves";
    EXPECT_NE(Saved("CakeData").find("\"IsPopWelfare\":false"), std::string::npos);
    EXPECT_TRUE(panel->Lock2->activeSelf());

    // Step 2 is still locked, so the click must end in a message and start no purchase.
    panel->OnClickedBuy2Btn();
    EXPECT_TRUE(Toasted(Row(521)));
    EXPECT_TRUE(host_->Last("GooglePay").empty()) << "no purchase out of order";

    panel->OnClickedBuy1Btn();
    EXPECT_EQ(LastTag(), "1032_3_3");
    const size_t chest = Cake().Chest.size();
    // Answers the purchase by the message that the platform side sends, instead of through the
    // fixture's helper.
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", "GooglePayOver", "true"));
    EXPECT_TRUE(host_->Sent("1032_3_3"));
    EXPECT_EQ(Cake().WelfareCount, 1);
    EXPECT_EQ(Cake().Chest.size(), chest + 3) << "the step's own-kind reward goes to the event's chest";
    EXPECT_TRUE(mgr_->TopMask->activeSelf()) << "the lock falls under the top mask";
    // Gives the falling lock time to finish; after it both the lock and the mask must be gone, or
    // the mask would keep covering the screen.
    RunFor(1.2);
    EXPECT_FALSE(panel->Lock2->activeSelf());
    EXPECT_FALSE(mgr_->TopMask->activeSelf()) << "the mask it put up comes down";
    EXPECT_TRUE(panel->GrayBtn1->activeSelf());

    // Written straight into the record while the panel is open, so the third button has to go by
    // the record and not by clicks it has seen.
    Cake().WelfareCount = 2;  // step 2 bought as well
    const auto before = std::count(Cake().Chest.begin(), Cake().Chest.end(), 1725);
    // The last step is free: it pays at once, without a purchase answer.
    panel->OnClickedBuy3Btn();
    EXPECT_EQ(std::count(Cake().Chest.begin(), Cake().Chest.end(), 1725), before + 4) << "Count 4 adds four entries";
    EXPECT_EQ(Cake().WelfareCount, 0);
    // -1 marks the offer as finished, and the count returns to 0 with it.
    EXPECT_EQ(Cake().WelfareTime, -1);
    EXPECT_NE(Saved("CakeData").find("\"WelfareTime\":-1"), std::string::npos);
    RunFrames(30);
    EXPECT_FALSE(Active("CakeWelfarePanel"));
}

TEST_F(PassWelfareTest, FarmCountsItsScythesAndEveryLadderHasNineSlots) {
    for (const game::PassWelfareRow& copy : game::PassWelfareRows::All()) {
        const game::PassEvent* event = game::PassEvents::Find(copy.activity);
        // Welfare is tested before it is called below, because an event without a ladder has none
        // to call.
        ASSERT_TRUE(event && event->Welfare) << copy.name;
        const auto& steps = *event->Welfare();
        ASSERT_EQ(steps.size(), 3u) << copy.name;
        for (const auto& step : steps) {
            ASSERT_EQ(step.Items.size(), 3u) << copy.name;
            // The first slot must be the event's own kind, since that reward goes to the event's
            // store and not to the player's general goods.
            EXPECT_TRUE(game::PassEvents::IsOwnKind(*event, step.Items[0], &tables_)) << copy.name << ": led by its own kind";
        }
    }
    auto& farm = game::RecordOf(Player().FarmData);
    farm.IsStart = false;
    farm.WelfareTime = kNow + 100;
    // Two steps count as bought, so the panel must open with step 2 greyed and the third lock
    // already gone, without the fall.
    farm.WelfareCount = 2;
    farm.Count = 2;
    mgr_->ShowFarmWelfarePanel();
    RunFrames(30);
    auto* panel = Panel<PassWelfarePanel>("FarmWelfarePanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->GrayBtn2->activeSelf());
    EXPECT_FALSE(panel->Lock3->activeSelf());
    panel->OnClickedBuy3Btn();
    // 2 scythes from before plus the 10 of the free step. Farm's own-kind reward raises this
    // counter, not the chest.
    EXPECT_EQ(farm.Count, 12);
    EXPECT_EQ(farm.WelfareTime, -1);
}

TEST_F(PassWelfareTest, APlayerWhoHadPaidIsNeverOfferedTheLadder) {
    Player().IsPaidPlayers = true;
    const game::EventRow& row = *game::EventRules::Find(1032);
    Cake().IsStart = true;
    // Starts the event as the game does, with the paid flag set beforehand, because the start is
    // where the ladder is decided on.
    game::EventSteps(*hud_).Start(row, row.record(Player()), kNow);
    // 0 means that no offer was made, as opposed to the -1 that a finished ladder leaves.
    EXPECT_EQ(Cake().WelfareTime, 0);
    EXPECT_FALSE(Queued("CakeWelfarePanel"));
}

class PassStartTest : public pass_end_panels_test::PassEndFixture {
protected:
    // Maps the panel's name to its show call. Farm and Fishing take no mode, so isStart has no
    // effect for them, and a name outside this list opens nothing.
    PassStartPanel* Open(const std::string& name, bool isStart) {
        if (name == "CakeStartPanel") mgr_->ShowCakeStartPanel(isStart);
        if (name == "DinosaurStartPanel") mgr_->ShowDinosaurStartPanel(isStart);
        if (name == "JigsawStartPanel") mgr_->ShowJigsawStartPanel(isStart);
        if (name == "FarmStartPanel") mgr_->ShowFarmStartPanel();
        if (name == "FishingStartPanel") mgr_->ShowFishingStartPanel();
        RunFrames(30);
        return Panel<PassStartPanel>(name);
    }
    void QueueEntry(const std::string& name) { mgr_->InsertBulletBoxSham(name); }
};

// Which way out keeps the queued start entry, by copy, mode and the tutorial flag: the main
// button, the close cross, or the panel's own close (as the back key closes it).
TEST_F(PassStartTest, TheEntryStaysOnlyWhereTheBoardsCloseRemovesIt) {
    // The order must match the texts in `ways` below, which are indexed by the enumerator's value.
    enum class Way { Main, Cross, Close };
    struct Case {
        const char* panel;
        bool isStart;
        bool guide;
        Way way;
        bool kept;
    };
    // In the Cake, Jigsaw and Dinosaur cases the entry stays just for the main button in start
    // mode, whatever the tutorial flag. In the Farm and Fishing cases the flag decides: guided
    // keeps the entry, unguided drops it, whichever way the panel is left.
    const Case cases[] = {
        {"CakeStartPanel", true, false, Way::Main, true},      {"CakeStartPanel", false, false, Way::Main, false},
        {"CakeStartPanel", true, false, Way::Cross, false},    {"JigsawStartPanel", false, true, Way::Cross, false},
        {"CakeStartPanel", true, true, Way::Close, false},     {"DinosaurStartPanel", false, false, Way::Close, false},
        {"FarmStartPanel", true, true, Way::Cross, true},      {"FarmStartPanel", true, false, Way::Cross, false},
        {"FarmStartPanel", true, true, Way::Close, true},      {"FishingStartPanel", true, true, Way::Main, true},
        {"FishingStartPanel", true, false, Way::Main, false},
    };
    for (const Case& c : cases) {
        // The flag is set on all five records, so no value from the round before reaches the panel
        // under test.
        game::RecordOf(Player().CakeData).IsGuide = c.guide;
        game::RecordOf(Player().JigsawData).IsGuide = c.guide;
        game::RecordOf(Player().DinosaurData).IsGuide = c.guide;
        game::RecordOf(Player().FarmData).IsGuide = c.guide;
        game::RecordOf(Player().FishingData).IsGuide = c.guide;
        // Queued before opening, so that the way out has an entry to remove or keep.
        QueueEntry(c.panel);
        PassStartPanel* panel = Open(c.panel, c.isStart);
        ASSERT_NE(panel, nullptr) << c.panel;
        if (c.way == Way::Main) panel->OnClickedStartBtn();
        if (c.way == Way::Cross) panel->OnClickedHideBtn();
        if (c.way == Way::Close) panel->OnClickedCloseBtn();
        RunFrames(30);
        const char* const ways[] = {" main", " cross", " close"};
        const std::string what = std::string(c.panel) + (c.isStart ? " start" : " complete") + (c.guide ? " guided" : "") +
                                 ways[static_cast<int>(c.way)];
        EXPECT_EQ(Queued(c.panel), c.kept) << what;
        EXPECT_FALSE(Active(c.panel)) << what;
        // A guided round may leave the tutorial open, and a kept entry would still be queued when
        // the same panel comes up again.
        mgr_->CloseGuidePanel();
        mgr_->RemoveBulletBox(c.panel);
    }
}

TEST_F(PassStartTest, EachModeShowsItsTitleAndBackdrop) {
    struct Case {
        const char* panel;
        bool isStart;
        int title;
        const char* backdrop;
        bool shown;
    };
    // Cake changes title and backdrop with the mode, while Dinosaur shows the same of both in
    // either mode.
    const Case cases[] = {
        {"DinosaurStartPanel", true, 3094, "BlackBg", true}, {"DinosaurStartPanel", false, 3094, "BlackBg", true},
        {"CakeStartPanel", true, 899, "bg/img4", true},      {"CakeStartPanel", false, 902, "bg/img4", false},
        {"JigsawStartPanel", false, 970, "BlackMask", false},
    };
    for (const Case& c : cases) {
        // With the tutorials off, no guide step opens over the panel.
        game::RecordOf(Player().CakeData).IsGuide = false;
        game::RecordOf(Player().DinosaurData).IsGuide = false;
        game::RecordOf(Player().JigsawData).IsGuide = false;
        PassStartPanel* panel = Open(c.panel, c.isStart);
        ASSERT_NE(panel, nullptr) << c.panel;
        EXPECT_EQ(TextOf(panel->TitleText), Row(c.title)) << c.panel << " " << c.isStart;
        EXPECT_EQ(panel->node()->Find(c.backdrop)->activeSelf(), c.shown) << c.panel << " " << c.isStart;
        // The third description belongs to the completion notice, so it is hidden in start mode.
        EXPECT_EQ(panel->Desc3Text->node()->activeSelf(), !c.isStart) << c.panel;
        panel->BasePanel::OnClickedCloseBtn();
        RunFrames(30);
    }
}

TEST_F(PassStartTest, TheTutorialRaisesTheMainButtonOnlyWhileItIsDue) {
    // The guide rows must be loaded first, because the start panel writes its button and finger
    // position into them.
    mgr_->GuideData = game::GuideConfigs::Load();
    auto& rows = mgr_->GuideData.List;
    // Rows 166 and 225 are indexed directly below.
    ASSERT_GT(rows.size(), 225u);
    game::RecordOf(Player().JigsawData).IsGuide = false;
    PassStartPanel* jigsaw = Open("JigsawStartPanel", true);
    ASSERT_NE(jigsaw, nullptr);
    EXPECT_FALSE(rows[166].UpTransfrom.get()) << "no step while the tutorial is done";
    jigsaw->BasePanel::OnClickedCloseBtn();
    RunFrames(30);
    game::RecordOf(Player().FarmData).IsGuide = true;
    PassStartPanel* farm = Open("FarmStartPanel", true);
    ASSERT_NE(farm, nullptr);
    EXPECT_EQ(rows[225].UpTransfrom.get(), farm->StartBtn);
    // The finger points 30 below the button's local position: a button at y 100 gives 70.
    const engine::Vec3 expected = farm->StartBtn->localPosition() - engine::Vec3{0, 30, 0};
    EXPECT_FLOAT_EQ(rows[225].FingerPosition.y, expected.y);
    EXPECT_TRUE(mgr_->GuidePanelStatus());
}

TEST_F(PassStartTest, AQueuedStartEntryWaitsWhileItsBoardShows) {
    const game::EventRow& row = *game::EventRules::Find(1032);
    mgr_->ShowCakePanel();
    RunFrames(30);
    ASSERT_TRUE(Active("CakePanel"));
    // Tries to open the start pop-up while the event's board is on screen; the step must hold it
    // back.
    game::EventSteps(*hud_).Open(row, row.startPopUp, false, {});
    RunFrames(30);
    EXPECT_FALSE(Active("CakeStartPanel")) << "not reopened over the board";
}

}  // namespace
