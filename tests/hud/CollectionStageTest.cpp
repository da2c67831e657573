/*
 * Checks how a collection event moves through its stages and what each stage shows and pays. The
 * stage rule is first tested alone, as a pure function of window, time, level and extension right.
 * The fixture then sets one schedule on the director and a matching level on the player, and its
 * tests drive the HUD to chosen seconds, reading back the stage, the button, the queued pop-ups
 * and the event record. That record and the HUD's finish list carry over from one second to the
 * next, so the order of the steps inside a test matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "EventFixture.h"
#include "core/RecordOf.h"
#include "core/TaskItemInfoExcelItem.h"
#include "core/UtilTools.h"
#include "core/schedule/HalloweenInfo.h"
#include "events/halloween/HalloweenEvent.h"
#include "events/halloween/HalloweenRow.h"
#include "hud/StagedEvents.h"

namespace {

using game::ActivityStage;
using game::RecordOf;
using hud_test::EventFixture;

constexpr int kHalloween = 1007;
constexpr int kStart = 1'800'000'000;
// The window is 16 days long. Its end, 1'801'382'400, and the few days the tests add to it stay
// below the 32-bit limit of 2'147'483'647.
constexpr int kEnd = kStart + 16 * 86400;
constexpr int kLevel = 5;

// Both outer edges are inclusive: 86400 s before the start is already Notice, and 172800 s after
// the end is still End. A level below the event's turns the running stage into Notice and the
// stage after the end into None, but leaves the advance notice as it is.
TEST(CollectionStageRuleTest, NoticeADayAheadRunningToItsEndThenTwoDaysToExtend) {
    const game::EventWindow info{kLevel, kStart, kEnd};
    const struct {
        const char* what;
        int time, level;
        bool mayExtend;
        ActivityStage want;
    } cases[] = {
        {"86400 s before", kStart - 86400, kLevel, true, ActivityStage::Notice},
        {"86401 s before", kStart - 86401, kLevel, true, ActivityStage::None},
        {"below the level, before", kStart - 60, 1, true, ActivityStage::Notice},
        {"the start", kStart, kLevel, true, ActivityStage::Ing},
        {"below the level, running", kStart + 60, 1, true, ActivityStage::Notice},
        {"the end itself", kEnd, kLevel, true, ActivityStage::Ing},
        {"a second after", kEnd + 1, kLevel, true, ActivityStage::End},
        {"two days after", kEnd + 172800, kLevel, true, ActivityStage::End},
        {"a second later", kEnd + 172801, kLevel, true, ActivityStage::None},
        {"extended or never met", kEnd + 1, kLevel, false, ActivityStage::None},
        {"below the level, after", kEnd + 1, 1, true, ActivityStage::None},
    };
    // StageOf needs no HUD or player, so a failure here lies in the rule itself and not in how the
    // HUD applies it.
    for (const auto& c : cases)
        EXPECT_EQ(game::StagedEvents::StageOf(game::StageRule::Collection, info, c.time, c.level, c.mayExtend), c.want) << c.what;
}

class CollectionStageTest : public EventFixture {
protected:
    void SetUp() override {
        EventFixture::SetUp();
        Schedule();
    }
    // Has to run again after Restart, which resets the player data and with it the level and the
    // cleared IsStart. A fresh record begins with IsStart set.
    void Schedule() {
        game::HalloweenInfo& info = *Director().HalloweenData;
        info.Level = kLevel;
        info.Start = kStart;
        info.End = kEnd;
        Player().Level = kLevel;
        Data().IsStart = false;
        // The module's answers, as the game scene joins them to the HUD: the shipped track's
        // size and the day plan.
        hud_->seams().events.For(kHalloween).rows = [] { return 21; };
        // Hands the second given to At on to the day checks. The double window in the orders test
        // opens and closes through them.
        hud_->seams().events.For(kHalloween).tick = [](int time) {
            game::HalloweenEvent::DayChecks(game::HalloweenRow::Halloween(), time);
        };
    }
    static game::HalloweenData& Data() { return RecordOf(Player().HalloweenData); }
    ActivityStage Stage() const { return hud_->HalloweenStage; }
    // Stands for the clock reaching that second. Nothing between two calls is simulated, so a test
    // names each second it depends on.
    void At(int time) { hud_->UpdateEventTime(kHalloween, time); }
};

// Walks one player forward through the whole schedule, and each step builds on the record the
// earlier ones left.
TEST_F(CollectionStageTest, TheButtonFollowsTheStagesAndEachPopUpComesOnce) {
    At(kStart - 86401);
    EXPECT_FALSE(Shown(kHalloween));
    // Exactly 86400 s remain, which the button writes as one day and zero hours.
    At(kStart - 86400);
    EXPECT_TRUE(Shown(kHalloween));
    EXPECT_EQ(TextOf(kHalloween), "1d 0h");
    EXPECT_TRUE(Queued("HalloweenNoticePanel"));
    At(kEnd);
    EXPECT_EQ(Stage(), ActivityStage::Ing);
    // The last second of the two days for extending: the extend panel is offered and the end panel
    // has to wait.
    At(kEnd + 172800);
    EXPECT_EQ(Stage(), ActivityStage::End);
    EXPECT_TRUE(Queued("HalloweenExtendPanel"));
    EXPECT_FALSE(Queued("HalloweenEndPanel"));
    At(kEnd + 172801);
    EXPECT_EQ(Stage(), ActivityStage::None);
    EXPECT_FALSE(Shown(kHalloween));
    EXPECT_TRUE(Queued("HalloweenEndPanel")) << "in the same second";
    EXPECT_FALSE(Data().IsNotice);
    EXPECT_FALSE(Data().IsExtend);
    EXPECT_TRUE(Data().IsEnd) << "the end panel clears it once it has paid";
    // A kill before the end panel opened: the next run offers it again.
    hud_->ActivityFinishList.clear();
    // The old entry has to go first, or Queued would find it and prove nothing about a new offer.
    mgr_->RemoveBulletBox("HalloweenEndPanel");
    At(kEnd + 172900);
    EXPECT_TRUE(Queued("HalloweenEndPanel"));
    // Stands for the end panel having paid. The list and the queue are cleared as before, so IsEnd
    // is the only difference from the previous step.
    Data().IsEnd = false;
    hud_->ActivityFinishList.clear();
    mgr_->RemoveBulletBox("HalloweenEndPanel");
    At(kEnd + 173000);
    EXPECT_FALSE(Queued("HalloweenEndPanel")) << "once paid, never again";
}

TEST_F(CollectionStageTest, APlayerBelowTheLevelSeesTheNoticeButNoPopUp) {
    Player().Level = kLevel - 1;
    // One moment each from the notice, the run, the days for extending and the time after them, so
    // the empty queue covers the whole schedule.
    for (const int time : {kStart - 3600, kStart + 3600, kEnd + 1, kEnd + 172801}) At(time);
    EXPECT_TRUE(mgr_->bulletBoxes().Empty());
    // The clock goes back from after the event into its run, and the stage follows the given time.
    At(kStart + 3600);
    EXPECT_EQ(Stage(), ActivityStage::Notice);
    EXPECT_TRUE(Shown(kHalloween));
}

// Twenty decorations are not the whole track; twenty-one end the event while it still runs.
TEST_F(CollectionStageTest, TheWholeTrackEndsTheEventEarly) {
    for (const size_t bought : {20u, 21u}) {
        SCOPED_TRACE(bought);
        // Restart comes first, because Schedule writes to the player data that Restart resets.
        Restart();
        Schedule();
        // The same id is repeated, so it is the length of the list that counts against the 21
        // rows, not the distinct ids.
        Data().GetList.assign(bought, 8001);
        At(kStart + 3600);
        EXPECT_EQ(Stage(), bought == 21 ? ActivityStage::None : ActivityStage::Ing);
        EXPECT_EQ(Shown(kHalloween), bought != 21);
        EXPECT_EQ(Queued("HalloweenEndPanel"), bought == 21);
    }
}

// The count is traced through the test: 5 doubled gives 10, an order without coins leaves 10, 5
// undoubled gives 15, an order after the end adds nothing, and a direct reward of 4 gives 19.
TEST_F(CollectionStageTest, OrdersPayTheCurrencyOnlyWhileItRunsAndDoubleInTheWindow) {
    game::TaskItemInfoExcelItem order;
    order.IslandCoin = 5;
    const game::EventFeeds& feeds = game::UtilTools::getInstance().eventFeeds;
    At(kStart + 86400);  // day 1 opens the double window
    ASSERT_TRUE(Data().IsDouble);
    EXPECT_TRUE(Queued("HalloweenDoublePanel"));
    feeds.OrderCompleted(order, Player(), {});
    EXPECT_EQ(Data().Count, 10);
    order.IslandCoin = 0;
    feeds.OrderCompleted(order, Player(), {});
    EXPECT_EQ(Data().Count, 10);
    // 7200 s after the window opened it is already closed, so the two hours do not include their
    // last second.
    At(kStart + 86400 + 7200);
    EXPECT_FALSE(Data().IsDouble) << "two hours later";
    order.IslandCoin = 5;
    feeds.OrderCompleted(order, Player(), {});
    EXPECT_EQ(Data().Count, 15);
    At(kEnd + 1);
    ASSERT_EQ(Stage(), ActivityStage::End);
    feeds.OrderCompleted(order, Player(), {});
    EXPECT_EQ(Data().Count, 15) << "nothing after the end";
    game::UtilTools::getInstance().GetRewardNoAnimation({game::CommodityType::Halloween, 0, 4});
    EXPECT_EQ(Data().Count, 19) << "a reward of the event's kind pays in any stage";
}

}  // namespace
