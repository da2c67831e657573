/*
 * Drives the timed events' HUD logic with hand-set clocks and checks what one tick does to an
 * event's stage, its button and countdown, the player's saved record and the pop-up queue. The HUD
 * tests write a window into the director's schedule objects, call UpdateEventTime or a set-up
 * method, then read the results back. Registration, stage choice and leftover rewards are checked
 * as plain functions with no HUD behind them. In the records, IsStart reads backwards: true means
 * the start is still to be handled, false that it has been. Restart stands for a killed and
 * reopened game, so only saved state outlives it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "EventFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "core/data/SportsData.h"
#include "core/schedule/BaileyInfo.h"
#include "engine/Text.h"
#include "events/monopoly/MonopolyModule.h"
#include "events/races/RacesModule.h"
#include "game/Game.h"
#include "hud/EventStage.h"
#include "hud/EventSteps.h"
#include "hud/EventUpdaters.h"
#include "hud/StagedEvents.h"

namespace {

using game::ActivityStage;
using game::RecordOf;
using hud_test::EventFixture;

// Seconds in a plain int: the value stays below the 32-bit limit of 2,147,483,647 even with the
// days and hours the tests add to it.
constexpr int kNow = 1'800'000'000;
constexpr int kCake = 1032;
constexpr int kSand = 1026;
constexpr int kSailboat = 1003;
constexpr int kMonopoly = 1013;

// Fills just the number and the window, which is what the registration tests vary; the other
// fields keep their defaults.
game::ActivityInfo Info(int activity, int start, int end) {
    game::ActivityInfo info;
    info.activity_number = activity;
    info.start_time = start;
    info.end_time = end;
    return info;
}

class EventUpdatersTest : public EventFixture {
protected:
    // A Cake edition running from an hour ago with `left` seconds to go.
    void ScheduleCake(int left) {
        // The player is put at exactly the edition's own level, so the level condition is met with
        // nothing to spare and one level less fails it, as the end test does with levelBelow. A
        // `left` of 0 puts the end at kNow itself.
        game::CakeInfo& cake = *Director().CakeData;
        cake.Start = kNow - 3600;
        cake.End = kNow + left;
        Player().Level = cake.Level;
    }
};

// Two ticks a second apart separate what happens once from what happens on every tick. At the
// second tick 3661 - 1 = 3660 s are left, shown as "1h1m": the seconds are dropped once there are
// hours.
TEST_F(EventUpdatersTest, CakeStartsOnceShowingItsCountdownAndItsWelfareTimer) {
    for (const bool paying : {false, true}) {
        SCOPED_TRACE(paying ? "paying player" : "free player");
        Restart();
        Player().IsPaidPlayers = paying;
        ScheduleCake(3661);
        int made = 0;
        // Counts the start step's request for first data. A count of 1 after two ticks shows that
        // the cleared IsStart keeps the second tick from starting the edition again.
        hud_->seams().events.For(1032).firstData = [&made] { ++made; };
        hud_->UpdateEventTime(kCake, kNow);
        hud_->UpdateEventTime(kCake, kNow + 1);
        const game::CakeData& cake = *Player().CakeData;
        EXPECT_EQ(TextOf(kCake), "1h1m");
        EXPECT_TRUE(Shown(kCake));
        EXPECT_FALSE(cake.IsStart);
        // A free player's offer lasts one day (86400 s) from the first tick, and the second tick
        // must not push it to kNow + 1 + 86400. A paying player gets no timer, so the field stays
        // 0, though IsPopWelfare is set for both.
        EXPECT_EQ(cake.WelfareTime, paying ? 0 : kNow + 86400);
        EXPECT_TRUE(cake.IsPopWelfare);
        EXPECT_EQ(made, 1);
        EXPECT_EQ(mgr_->bulletBoxes().Names(), std::vector<std::string>{"CakeStartPanel"});
    }
}

// An edition ended in an earlier run pops its welfare offer at the next set-up while it lasts.
template <class R>
void EndedWithOffer(R& record, int welfareTime) {
    // A template because the events' records are separate types that share these four field names.
    record.IsStart = false;
    record.IsEnd = true;
    record.IsPopWelfare = true;
    record.WelfareTime = welfareTime;
}

TEST_F(EventUpdatersTest, TheSetUpPopsAnEndedEditionsWelfareOfferWhileItLasts) {
    struct Case {
        const char* panel;
        void (*end)(int welfareTime);
        int left;
        bool popped;
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. Each
    // looks its record up when called, which is after Restart, and so never holds a reference into
    // the state from before it.
    const auto cake = [](int t) { EndedWithOffer(RecordOf(Player().CakeData), t); };
    const auto dinosaur = [](int t) { EndedWithOffer(RecordOf(Player().DinosaurData), t); };
    const Case cases[] = {
        {"CakeWelfarePanel", cake, 100, true},
        {"CakeWelfarePanel", cake, -1, false},
        {"DinosaurWelfarePanel", dinosaur, 100, true},
        {"DinosaurWelfarePanel", dinosaur, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.panel) + (c.popped ? " lasting" : " lapsed"));
        Restart();
        c.end(kNow + c.left);
        // SetUpAll is called directly with the test's clock, so the offer's end is compared with
        // kNow: 100 s ahead still pops, one second past does not.
        game::EventUpdaters(*hud_).SetUpAll(kNow);
        EXPECT_EQ(Queued(c.panel), c.popped);
    }
}

// The reward panel needs both conditions: a start that was handled and a level that is high
// enough. Each failing case breaks just one of them, while the button and its text behave alike in
// all three.
TEST_F(EventUpdatersTest, CakeEndsOnlyForAPlayerWhoSawItRun) {
    struct Case {
        const char* what;
        bool started;
        int levelBelow;
        bool wantEnd;
    } const cases[] = {
        {"started and at its level", true, 0, true},
        {"never started", false, 0, false},
        {"below its level", true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        // With 0 s left the tick falls on the end second itself. The cake is already over then:
        // the text reads "0s" and the button is hidden, unlike the sand event further down, which
        // still runs at its end.
        ScheduleCake(0);
        Player().Level -= c.levelBelow;
        RecordOf(Player().CakeData).IsStart = !c.started;
        hud_->UpdateEventTime(kCake, kNow);
        EXPECT_EQ(TextOf(kCake), "0s");
        EXPECT_FALSE(Shown(kCake));
        EXPECT_EQ(Queued("CakeRewardPanel"), c.wantEnd);
        if (!c.wantEnd) continue;
        // Running the pop-up takes the panel off the queue, so if the next tick finds it queued,
        // that can only be a second end step.
        RunFirstPopUp();
        EXPECT_TRUE(Player().CakeData->IsEnd) << "the end stays until its panel pays";
        hud_->UpdateEventTime(kCake, kNow + 1);
        EXPECT_FALSE(Queued("CakeRewardPanel")) << "once per run";
    }
}

// Both edges of the span belong to it. Three days are 259200 s, so a start of 2,000,000 registers
// from 1,740,800 on and not at 1,740,799. The tail after the end is 129600 s (1.5 days) for 1032
// and 388800 s (4.5 days) for 1007 and 1011.
TEST(EventRegistryTest, RegistersFromThreeDaysBeforeTheStartToTheEndsTail) {
    game::InstallSubsystems();  // the rows of the events whose modules hand them in
    constexpr int start = 2'000'000, end = 2'100'000;
    struct Case {
        const char* what;
        int activity, time;
        bool registered;
    } const cases[] = {
        {"three days before", 1032, start - 259200, true},
        {"a second earlier", 1032, start - 259201, false},
        {"end + 1.5 days", 1032, end + 129600, true},
        {"a second later", 1032, end + 129601, false},
        {"Halloween: end + 4.5 days", 1007, end + 388800, true},
        {"Halloween: a second later", 1007, end + 388801, false},
        {"ThanksGiving: end + 4.5 days", 1011, end + 388800, true},
        {"outside 1001-1048", 1049, start, false},
        {"below 1001", 1000, start, false},
    };
    for (const Case& c : cases) {
        const std::vector<game::ActivityInfo> infos{Info(c.activity, start, end)};
        EXPECT_EQ(game::EventUpdaters::Registered(infos, c.time).size(), c.registered ? 1u : 0u) << c.what;
    }
    // Two rows with the same number are both kept: the result is one entry per matching row, not a
    // set.
    const std::vector<game::ActivityInfo> twice{Info(1015, start, end),
                                                Info(1015, start, end)};
    EXPECT_EQ(game::EventUpdaters::Registered(twice, start), (std::vector<int>{1015, 1015}));
}

// The rules differ at the edges of the window. Race announces from start - 86400 and is over at
// the end second, LongNotice announces from start - 172800, ThroughEnd still runs at the end
// second and stops one later, and NoNotice stays at None until the start.
TEST(EventStageTest, NoticeComesADayBeforeTheStartAndTwoForTheBlindbox) {
    using game::StageRule;
    constexpr int start = 2'000'000, end = 2'100'000;
    const game::EventWindow info{0, start, end};
    struct Case {
        StageRule rule;
        int time;
        ActivityStage want;
    } const cases[] = {
        {StageRule::Race, start - 86400, ActivityStage::Notice},
        {StageRule::Race, start - 86401, ActivityStage::None},
        {StageRule::Race, start, ActivityStage::Ing},
        {StageRule::Race, end, ActivityStage::None},
        {StageRule::LongNotice, start - 172800, ActivityStage::Notice},
        {StageRule::LongNotice, start - 172801, ActivityStage::None},
        {StageRule::ThroughEnd, end, ActivityStage::Ing},
        {StageRule::ThroughEnd, end + 1, ActivityStage::None},
        {StageRule::NoNotice, start - 1, ActivityStage::None},
        {StageRule::NoNotice, start, ActivityStage::Ing},
    };
    // The failure message prints the time as an offset from the start, so -86401 reads as one
    // second before the notice day.
    for (const Case& c : cases)
        EXPECT_EQ(game::StagedEvents::StageOf(c.rule, info, c.time, 1), c.want)
            << static_cast<int>(c.rule) << " at " << c.time - start;
    // The time is right, but the last argument, 4, falls short of the window's leading 5, and that
    // alone gives None.
    EXPECT_EQ(game::StagedEvents::StageOf(StageRule::Race, {5, start, end}, start, 4), ActivityStage::None);
}

TEST_F(EventUpdatersTest, SandAtItsEndStillRunsShowingNoTimeLeft) {
    game::SeabedInfo& sand = *Director().SandData;
    // The end is the current second, and the sand event counts it as running: the stage is Ing and
    // the button shows with "0s" on it.
    sand.Start = kNow - 100;
    sand.End = kNow;
    int made = 0;
    hud_->seams().events.For(1026).firstData = [&made] { ++made; };
    hud_->UpdateEventTime(kSand, kNow);
    EXPECT_EQ(hud_->SandStage, ActivityStage::Ing);
    EXPECT_TRUE(Shown(kSand));
    EXPECT_EQ(TextOf(kSand), "0s");
    // Started and ended in one tick: the end step sees the start just made.
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(Queued("SandPanel"));
    EXPECT_TRUE(Queued("SandEndPanel"));
}

TEST_F(EventUpdatersTest, SandsNoticeComesOncePerRecordAndTheBoatsRankStandsBesideItsCountdown) {
    game::SeabedInfo& sand = *Director().SandData;
    sand.Start = kNow + 3600;
    sand.End = kNow + 7200;
    // Raises the level only if it is too low, so that the notice depends on the time alone.
    Player().Level = std::max(Player().Level, sand.Level);
    hud_->UpdateEventTime(kSand, kNow);
    EXPECT_EQ(hud_->SandStage, ActivityStage::Notice);
    EXPECT_TRUE(Queued("SandNoticePanel"));
    EXPECT_FALSE(RecordOf(Player().SandData).IsPopNotice);
    // The first notice has to leave the queue, or the check after the second tick would find the
    // old entry instead of a new one.
    mgr_->RemoveBulletBox("SandNoticePanel");
    hud_->UpdateEventTime(kSand, kNow + 1);
    EXPECT_FALSE(Queued("SandNoticePanel")) << "once per record";

    // The module puts its handlers into the stage, and RunHud connects them to this HUD. The
    // boat's tick comes after that, because its rank text is the module's work.
    game::EventStage stage;
    game::RacesModule::Install(stage);
    stage.RunHud(*hud_);
    game::SailboatInfo& boat = *Director().SailboatData;
    boat.Start = kNow - 100;
    boat.End = kNow + 3600;
    // The saved rank counts from 0 and the text from 1, so 2 is shown as "3".
    RecordOf(Player().SailboatData).Ranking = 2;
    hud_->UpdateEventTime(kSailboat, kNow);
    ASSERT_TRUE(hud_->eventButtons().SailboatRankText);
    EXPECT_EQ(hud_->eventButtons().SailboatRankText->text(), "3");
}

// The payout must survive a kill on either side of it: before it, the reward has to be offered
// again; after it, the gold must not be paid twice.
TEST_F(EventUpdatersTest, MonopolyPaysItsLeftoverDiceOnceAlsoAfterAKillBeforeThePayout) {
    game::EventStage stage;
    game::MonopolyModule::Install(stage);
    stage.RunHud(*hud_);
    game::MonopolyInfo& dice = *Director().MonopolyData;
    dice.Start = kNow - 100;
    dice.End = kNow;
    // Sets up the last tick of a run: the start already handled, five dice left over and the clock
    // at the end second. It reads the record anew on each call, since Restart comes between the
    // two uses.
    const auto endOfRun = [this] {
        auto& monopoly = RecordOf(Player().MonopolyData);
        monopoly.IsStart = false;
        monopoly.Sieve = 5;
        hud_->UpdateEventTime(kMonopoly, kNow);
    };
    endOfRun();
    ASSERT_TRUE(Queued("MonopolyRewardPanel"));
    // Saves the state in between on purpose: the end is marked, but nothing has been paid yet.
    game::PlayerDataManager::Save();
    Restart();  // killed before the pop-up ran
    EXPECT_TRUE(Player().MonopolyData->IsEnd);
    EXPECT_EQ(Player().Gold, 0);

    // IsEnd is already true from the save, so the flag by itself must not keep the end step from
    // queueing its panel.
    endOfRun();
    ASSERT_TRUE(Queued("MonopolyRewardPanel")) << "the end comes again";
    RunFirstPopUp();
    EXPECT_EQ(Player().Gold, 5);
    // The test does not save here. The gold and the cleared IsEnd come back because the payout
    // saved them itself.
    Restart();  // killed right after the payout
    EXPECT_EQ(Player().Gold, 5);
    EXPECT_FALSE(Player().MonopolyData->IsEnd);
    // The dice count is still 5 after the payout, so a count of zero is not what prevents the
    // second payment below.
    EXPECT_EQ(Player().MonopolyData->Sieve, 5);
    hud_->UpdateEventTime(kMonopoly, kNow);
    EXPECT_FALSE(Queued("MonopolyRewardPanel"));
    EXPECT_EQ(Player().Gold, 5);
}

TEST_F(EventUpdatersTest, TheTownGateHidesMonopolyWithoutAnEndStep) {
    game::MonopolyInfo& dice = *Director().MonopolyData;
    dice.Start = kNow - 100;
    dice.End = kNow + 100;
    hud_->seams().events.IsParkLoadComplete = [] { return false; };
    // The window has 100 s to go, so only the gate can hide the event. Starting from Ing makes
    // None a change the tick has made, and the second tick at the same clock value brings the
    // event back once the gate opens.
    hud_->MonopolyStage = ActivityStage::Ing;
    hud_->UpdateEventTime(kMonopoly, kNow);
    EXPECT_EQ(hud_->MonopolyStage, ActivityStage::None);
    EXPECT_FALSE(Shown(kMonopoly));
    hud_->seams().events.IsParkLoadComplete = [] { return true; };
    hud_->UpdateEventTime(kMonopoly, kNow);
    EXPECT_EQ(hud_->MonopolyStage, ActivityStage::Ing);
    EXPECT_TRUE(Shown(kMonopoly));
}

TEST(EventRewardsTest, OnlyPassedAndUnclaimedSectionsPayInOrder) {
    using game::CommodityItem;
    // The counts 1, 2 and 3 serve as labels, so a result list shows which items were paid and in
    // which order.
    const CommodityItem a{game::CommodityType::Gold, 0, 1}, b{game::CommodityType::Gold, 0, 2},
        c{game::CommodityType::Gold, 0, 3};
    const std::vector<std::vector<CommodityItem>> sections{{a, b}, {c}, {a}};
    const auto counts = [](const std::vector<CommodityItem>& list) {
        std::vector<int> out;
        for (const CommodityItem& item : list) out.push_back(item.Count);
        return out;
    };
    // The second argument is how many sections were passed, the third the indices, from 0, already
    // claimed. Two passed give {a, b} and {c}: 1, 2, 3. Three passed with section 0 claimed give
    // {c} and {a}: 3, 1. The count of 9 further down lies beyond the three sections there are.
    EXPECT_EQ(counts(game::EventSteps::EndRewards(sections, 2, {})), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(counts(game::EventSteps::EndRewards(sections, 3, {0})), (std::vector<int>{3, 1}));
    EXPECT_TRUE(game::EventSteps::EndRewards(sections, 0, {}).empty());
    EXPECT_TRUE(game::EventSteps::EndRewards(sections, 9, {0, 1, 2}).empty());
}

TEST_F(EventUpdatersTest, TheRegistryTicksOnlyTheEventsWhoseWindowIsNear) {
    // One row for each outcome: 1015 is inside its window, 1032 starts far in the future, and 1099
    // is inside its window but outside the known numbers 1001-1048.
    game::UtilTools::getInstance().ActivityInfos = {
        Info(1015, 0, 2'000'000'000),
        Info(1032, 2'100'000'000, 2'100'000'100),
        Info(1099, 0, 2'000'000'000),
    };
    hud_->UpdateActivityListInit();
    EXPECT_EQ(hud_->UpdateActivityList.size(), 1u);
    // The list belongs to a singleton that outlives this test, so it is emptied for the tests that
    // follow.
    game::UtilTools::getInstance().ActivityInfos.clear();
}

}  // namespace

namespace {

// A Sports run past its last deadline, or at the event's end: a won contest keeps its reward.
TEST_F(EventUpdatersTest, SportsFailsARunOutOfTimeButKeepsAWonContest) {
    constexpr int kSports = 1022;
    struct Case {
        const char* what;
        game::SportsStatus status;
        int left;  // seconds of the event left
        game::SportsStatus after;
    } const cases[] = {
        {"running past its deadline", game::SportsStatus::Ing, 7200, game::SportsStatus::Fail},
        {"won, past the deadline", game::SportsStatus::Success, 7200, game::SportsStatus::Success},
        {"running at the end", game::SportsStatus::Ing, 0, game::SportsStatus::Fail},
        {"won at the end", game::SportsStatus::Success, 0, game::SportsStatus::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        game::BaileyInfo& schedule = *Director().SportsData;
        schedule.Start = kNow - 7200;
        schedule.End = kNow + c.left;
        Player().Level = schedule.Level;
        // A reference to the live record, so the status read after the tick is the one the tick
        // wrote.
        game::SportsData& sports = RecordOf(Player().SportsData);
        sports.IsStart = false;
        sports.StartTime = kNow - 7200;
        sports.Status = c.status;
        // The contest's deadline passed a minute ago in all four cases. With 7200 s of the event
        // left only that deadline can fail the run; with 0 left the event's end falls on the same
        // tick.
        sports.Time = kNow - 60;
        hud_->UpdateEventTime(kSports, kNow);
        EXPECT_EQ(sports.Status, c.after);
    }
}

}  // namespace
