/*
 * Covers the Treasuremap event from its rules to its panel: the first start, drops from the main
 * board, merging, the stage reward, and the daily visit in which the role hands out pieces. Tests
 * write the player's record, open the panel and let time run, since flights and the countdown
 * finish only as time passes. Where a payment or draw must survive a quit, the stored save is read
 * before any time runs. Period times are kept in seconds from the event's start, while the pack's
 * time is a clock time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "PassEventFixture.h"
#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Text.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "events/pass_boards/treasuremap/TreasuremapConfigs.h"
#include "events/pass_boards/treasuremap/TreasuremapPanel.h"
#include "events/pass_boards/treasuremap/TreasuremapRules.h"
#include "game/GameMgr.h"
#include "support/LogCapture.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"

namespace pass_boards_test {
namespace {

using game::TreasuremapRules;
using R = TreasuremapRules;

class TreasuremapTest : public PassEventFixture {
protected:
    // Parses the saved text again instead of using the live record, so a change that was made but
    // not saved is noticed.
    static std::optional<game::PlayerData> Stored() {
        return game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    }
    // The director is needed for the event's start time, which the period arithmetic uses. It is
    // created after the base set-up and switched off, so the tests drive the event by their own
    // calls.
    void SetUp() override {
        PassEventFixture::SetUp();
        mgr_->GuideData = game::GuideConfigs::Load();
        director_ = engine::Node::Create(game::GameMgr::kClassName)->AddComponent<game::GameMgr>();
        director_->SetEnabled(false);
        director_->TreasuremapData->Start = start_;
        ShowButton(Id(game::Activity::Treasuremap), true);
        Map().IsGuide = false;  // the first-open guide has its own test
    }
    game::TreasuremapData& Map() const { return game::RecordOf(game::Player().TreasuremapData); }
    void LayMap(const std::vector<std::pair<int, int>>& cells) { Map().List = Records(cells); }
    game::TreasuremapPanel& Open() { return OpenBoard<game::TreasuremapPanel>("TreasuremapPanel"); }
    game::TreasuremapPanel& Panel() const { return *static_cast<game::TreasuremapPanel*>(board_); }
    // A record whose first period began `ago` seconds before now.
    void PeriodBegan(int ago) {
        Map().IsRefreshTime = false;
        // Time counts from the event's start, not from the clock's zero. With the start five days
        // back and a period begun a day ago it becomes 432000 - 86400 = 345600.
        Map().Time = now_ - start_ - ago;
    }
    // The shop value of an item, which is also the number of points a map piece adds to New.
    int Coin(int item) const { return tables_.MergeItemInfoExcelData.GetExcelItem(item)->ShopCoin; }
    void RewardInitShows(const game::CommodityItem& next) const {
        EXPECT_EQ(Panel().RewardTipText->text(), std::to_string(next.Count));
    }
    // The tutorial step the overlay shows, or -1.
    int GuideStep() const {
        const game::GuidePanel* guide = mgr_->GetGuidePanel();
        return guide && guide->node()->activeSelf() ? guide->Index : -1;
    }
    bool Showing(const char* panel) const {
        const game::BasePanel* p = mgr_->GetPanel(panel);
        return p && p->node()->activeSelf();
    }

    // Five days leave room for a full period of 86400 seconds inside the event. A test that needs
    // a younger event must change both this and the director's copy, which SetUp fills from it.
    int start_ = now_ - 5 * 86400;
    game::GameMgr* director_ = nullptr;
};

TEST_F(TreasuremapTest, AFreshRecordHoldsThreeMapPiecesAndOneInTheChest) {
    game::TreasuremapData fresh;
    game::TreasuremapRules::InitTreasureCheckboardData(fresh);
    EXPECT_EQ(fresh.Chest, std::vector<int>{157});
    ASSERT_EQ(fresh.List.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(fresh.List[i].Index, (std::vector<int>{6, 13, 20})[i]);
        EXPECT_EQ(fresh.List[i].ItemId, 157);
    }
}

TEST_F(TreasuremapTest, TheMainBoardDropTableFollowsTheBoost) {
    struct Case {
        float r;
        bool boost;
        int item;
    };
    // The limits are inclusive, and the cases sit on both sides of them. With the boost, up to
    // 0.02 gives 159 and up to 0.1 gives 158; without it, up to 0.01 gives 158 and up to 0.09
    // gives 157. Above that nothing drops, which is returned as 0 and leaves the chest and points
    // alone.
    for (const Case& c : std::vector<Case>{{0.02f, true, 159}, {0.021f, true, 158}, {0.1f, true, 158}, {0.11f, true, 0},
                                          {0.01f, false, 158}, {0.011f, false, 157}, {0.09f, false, 157}, {0.091f, false, 0}}) {
        game::TreasuremapData record;
        EXPECT_EQ(R::UpdateTreasuremapData(record, tables_, true, c.boost, c.r), c.item) << c.r;
        EXPECT_EQ(record.Chest.size(), c.item ? 1u : 0u);
        EXPECT_EQ(record.New, c.item ? Coin(c.item) : 0);
    }
    game::TreasuremapData idle;
    // A roll of 0 would win the best piece, so only the false third argument can be the reason for
    // getting nothing.
    EXPECT_EQ(R::UpdateTreasuremapData(idle, tables_, false, false, 0), 0);
}

TEST_F(TreasuremapTest, TheFirstStartHoldsTheQueueAndPointsAtTheHudButtonWhenThePanelWasNeverOpened) {
    // Both rounds begin with a new record and without the queued panel, so the second cannot pass
    // on what the first left behind.
    for (const bool guide : {true, false}) {
        Map() = game::TreasuremapData{};
        Map().IsGuide = guide;
        mgr_->RemoveBulletBox("TreasuremapPanel");
        testing_support::LogCapture log;
        game::TreasuremapPanel::CheckTreasuremap(*mgr_);
        EXPECT_FALSE(Map().IsStart);
        // The start is stored as an offset, here 432000 seconds after the event began.
        EXPECT_EQ(Map().Time, now_ - start_);
        const auto names = mgr_->bulletBoxes().Names();
        EXPECT_NE(std::find(names.begin(), names.end(), "TreasuremapPanel"), names.end()) << guide;
        // The overlay needs a moment to come up, and the same wait gives it the chance to appear
        // wrongly in the round without a guide.
        RunFor(0.3);
        EXPECT_EQ(GuideStep(), guide ? 93 : -1);
        mgr_->CloseGuidePanel();
        const int time = Map().Time;
        game::TreasuremapPanel::CheckTreasuremap(*mgr_);  // started once
        EXPECT_EQ(Map().Time, time);
    }
}

TEST_F(TreasuremapTest, TheCardsFirstTapStartsTheEventAsTheCheckDoes) {
    Map() = game::TreasuremapData{};
    game::PassTaskItem& card = Card("TreasuremapTaskItem");
    // No board has been opened here, so the tap itself has to run the start and set the time.
    card.OnClickedBtn();
    EXPECT_FALSE(Map().IsStart);
    EXPECT_EQ(Map().Time, now_ - start_);
}

TEST_F(TreasuremapTest, UntilTwoFirstPiecesMergeADropCanOnlyMerge) {
    // Cells 0 and 1 hold the pair to merge, the 158 on cell 5 matches neither of them, and the 157
    // on cell 12 is kept for a plain move at the end.
    LayMap({{0, 157}, {1, 157}, {5, 158}, {12, 157}});
    // While this flag is set, only merging drops are accepted. The first merge clears it.
    game::RecordOf(game::Player().OperateData).treasuremap2 = true;
    Open();
    DropOn(5, 0);  // onto another item
    DropOn(5, 20);  // onto an empty cell
    // Lets the refused piece travel back before its cell is read.
    RunFor(1);
    EXPECT_EQ(Item(5), 158);
    EXPECT_EQ(Item(20), 0);
    // Two 157 pieces make one 158 on the target cell, which lifts the limit and brings up tutorial
    // step 96.
    DropOn(0, 1);
    EXPECT_EQ(Item(1), 158);
    EXPECT_FALSE(game::RecordOf(game::Player().OperateData).treasuremap2);
    EXPECT_EQ(GuideStep(), 96);
    mgr_->CloseGuidePanel();
    RunFor(1);
    // A drop on the same empty cell was refused before the merge, and now it moves the piece.
    DropOn(12, 20);
    RunFor(1);
    EXPECT_EQ(Item(20), 157);
}

// The claim pays and saves as the piece leaves; the flight shows it half a second later.
TEST_F(TreasuremapTest, ATopPieceShowsTheRewardButtonAndItsClaimPaysTheStageRewardAsThePieceLeaves) {
    // 166 is the top piece that can be claimed, and 160 is an ordinary one that must stay out of
    // it.
    LayMap({{3, 166}, {4, 160}});
    // With an item waiting, the chest would normally show. It is hidden only because the reward
    // button takes its place, and it returns after the claim.
    Map().Chest = {157};
    Map().Stage = 0;
    game::TreasuremapPanel& panel = Open();
    EXPECT_TRUE(panel.RewardBtn->activeSelf());
    EXPECT_TRUE(panel.RoleTip->activeSelf());
    EXPECT_FALSE(panel.Chest->activeSelf());
    const game::CommodityItem& reward = game::TreasuremapConfigs::Shipped().Reward[0];
    // The payment is checked on the diamond balance, so the first stage's reward has to be
    // diamonds for the sums to mean anything.
    ASSERT_EQ(reward.Type, game::CommodityType::Diamond);
    const int diamonds = game::Player().Diamond;
    panel.OnClickedRewardBtn();
    EXPECT_EQ(Item(3), 0);
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    EXPECT_EQ(Map().Stage, 1);
    // Read before any time runs, so the stage, the diamonds and the removed piece must all have
    // been saved by the claim itself.
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TreasuremapData->Stage, 1) << "a quit now keeps the claim";
    EXPECT_EQ(stored->Diamond, diamonds + reward.Count);
    const auto& list = stored->TreasuremapData->List;
    EXPECT_TRUE(std::none_of(list.begin(), list.end(), [](const game::PieceData& d) { return d.Index == 3; })) << "and the piece gone";
    // The two waits lie on either side of the half second: at 0.4 the mask still blocks input, and
    // at 0.6 it is gone.
    RunFor(0.4);
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(0.2);
    EXPECT_EQ(game::Player().Diamond, diamonds + reward.Count) << "the flight only shows it";
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
    EXPECT_FALSE(panel.RewardBtn->activeSelf());
    EXPECT_TRUE(panel.Chest->activeSelf());
    // The stage has moved from 0 to 1, so the panel now announces the second reward.
    RewardInitShows(game::TreasuremapConfigs::Shipped().Reward[1]);
}

TEST_F(TreasuremapTest, EachMapLevelIsCelebratedTheFirstTimeItComesOnTheBoardOnly) {
    LayMap({{0, 157}, {1, 157}, {2, 157}, {3, 157}});
    Map().LevelAnimation.clear();
    // With the flag off, the first merge is an ordinary one and brings no tutorial step.
    game::RecordOf(game::Player().OperateData).treasuremap2 = false;
    Open();
    EXPECT_TRUE(Map().LevelAnimation.empty());  // laid out, not arrived
    DropOn(0, 1);
    // 157 is level 1 of the chain, so the merged 158 is recorded as level 2.
    EXPECT_EQ(Map().LevelAnimation, std::vector<int>{2});
    // This merge makes a second 158. The level is already in the list, so it must not be added
    // again.
    DropOn(2, 3);
    EXPECT_EQ(Map().LevelAnimation, std::vector<int>{2});
}

TEST_F(TreasuremapTest, ADayAfterTheStartTheRoleHandsOutTwoPiecesNearCellOneAndOpensTheHoursPack) {
    LayMap({{12, 157}});
    // A period of exactly 86400 seconds counts as over, so opening the panel is enough to trigger
    // the visit.
    PeriodBegan(86400);
    const int points = Map().New;
    game::TreasuremapPanel& panel = Open();
    EXPECT_EQ(Map().Time, now_ - start_);
    // The pack stays for an hour and is stored as a clock time, unlike Time just above.
    EXPECT_EQ(Map().PackTime, now_ + 3600);
    EXPECT_TRUE(panel.PackBtn->activeSelf());
    EXPECT_EQ(panel.DownTimeCount, 86400 - 2);  // a full day, less the opening's two countdown steps
    // Still before any time has run: the laid piece and the two drawn ones must be in the save
    // together with the new period. Otherwise a quit during the flight could lose the pieces or
    // draw them again.
    const auto stored = Stored();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->TreasuremapData->Time, Map().Time) << "the period ends in the save that holds its draw";
    EXPECT_EQ(stored->TreasuremapData->List.size(), 3u) << "the role's two pieces, saved as the period ends";
    EXPECT_EQ(stored->TreasuremapData->New, points + 2 * Coin(157));
    // Lets the pieces land. The points are compared again later to show that landing does not pay
    // a second time.
    RunFor(1.5);
    std::vector<int> near;
    for (const auto& d : Map().List)
        if (d.ItemId == 157 && d.Index != 12) near.push_back(d.Index);
    ASSERT_EQ(near.size(), 2u);
    EXPECT_EQ(near[0], 1);
    // The first piece takes cell 1 itself, so the second goes to a free cell beside it, which is
    // 0, 2 or 6.
    EXPECT_TRUE(near[1] == 0 || near[1] == 2 || near[1] == 6) << near[1];
    EXPECT_EQ(Map().New, points + 2 * Coin(157));
    RunFor(2.5);
    EXPECT_FALSE(mgr_->TopMask->activeSelf());
}

TEST_F(TreasuremapTest, TheDrawTableGivesTwoDrawsPerListAndOnlyMapPiecesArePoints) {
    struct Case {
        int highest;
        size_t draws;
    };
    // The number of draws depends on the highest map piece: one list up to 160, three lists from
    // 161 to 166 and none for 170, with two draws from each list.
    for (const Case& c : std::vector<Case>{{157, 2}, {160, 2}, {161, 6}, {163, 6}, {165, 6}, {166, 6}, {170, 0}}) {
        const auto draws = R::RoleDraws(c.highest, [](int n) { return n - 1; });
        EXPECT_EQ(draws.size(), c.draws) << c.highest;
    }
    // The picker gets a list's length and returns an index. Taking the last index shows the end of
    // each list, twice in a row, and the next check uses index 0 for the front.
    EXPECT_EQ(R::RoleDraws(165, [](int n) { return n - 1; }), (std::vector<int>{162, 162, 107, 107, 112, 112}));
    EXPECT_EQ(R::RoleDraws(158, [](int) { return 0; }), (std::vector<int>{157, 157}));

    LayMap({{12, 165}});
    PeriodBegan(86400);
    const int points = Map().New;
    Open();
    RunFor(1.5);
    int mapPoints = 0;
    size_t drawn = 0;
    for (const auto& d : Map().List) {
        if (d.Index == 12) continue;
        ++drawn;
        // Pieces of other chains are handed out too but add no points, so only those in the map
        // chain go into the expected sum.
        if (tables_.MergeItemInfoExcelData.GetExcelItem(d.ItemId)->MergeType == R::kMapChain) mapPoints += Coin(d.ItemId);
    }
    EXPECT_EQ(drawn, 6u);
    EXPECT_EQ(Map().New, points + mapPoints);
}

TEST_F(TreasuremapTest, TwoTimeBubblesInTheLastTwentyMinutesBringTheRoleReward) {
    LayMap({{12, 157}});
    // This leaves 1200 seconds of the period. Each bubble takes 600, so one is not enough and two
    // end it exactly.
    PeriodBegan(86400 - 1200);
    game::TreasuremapPanel& panel = Open();
    EXPECT_EQ(Map().PackTime, 0);
    panel.ReduceRewardTime(panel.PieceParent->position());
    RunFor(1.2);
    EXPECT_EQ(Map().PackTime, 0);
    // 1200 - 600 leaves 600, with one second of leeway for the countdown.
    EXPECT_LE(panel.DownTimeCount, 601);
    panel.ReduceRewardTime(panel.PieceParent->position());
    EXPECT_EQ(Map().PackTime, 0);  // the ten minutes count when the bubble arrives
    RunFor(1.2);
    EXPECT_EQ(Map().PackTime, now_ + 3600);
}

// A bubble early in the event takes Time below zero; that is an older period, not an unset one.
TEST_F(TreasuremapTest, ABubbleInTheFirstTenMinutesKeepsThePeriod) {
    start_ = now_ - 300;
    // SetUp has already copied the older start, so the director must be given the new one as well.
    director_->TreasuremapData->Start = start_;
    LayMap({{12, 157}});
    // The event and the period both began 300 seconds ago, so Time is 0 here and the bubble takes
    // it to -600.
    PeriodBegan(300);
    game::TreasuremapPanel& panel = Open();
    panel.ReduceRewardTime(panel.PieceParent->position());
    RunFor(1.2);
    EXPECT_EQ(Map().Time, -600);
    EXPECT_EQ(Map().PackTime, 0);
    // 300 seconds have passed and the bubble adds 600, so 86400 - 900 = 85500 remain. The
    // tolerance covers the countdown steps taken meanwhile.
    EXPECT_NEAR(panel.DownTimeCount, 86400 - 900, 3);
    int downTime = 0;
    // Asking the rule directly shows that a negative Time neither ends the period nor is replaced
    // by a new start.
    EXPECT_FALSE(R::EvaluatePeriod(Map(), now_, start_, downTime));
    EXPECT_EQ(Map().Time, -600);
}

}  // namespace
}  // namespace pass_boards_test
