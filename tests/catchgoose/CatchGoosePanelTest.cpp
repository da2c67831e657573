#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CatchGooseFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Prefs.h"
#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"
#include "engine/Node.h"
#include "engine/Physics3D.h"
#include "engine/Text.h"
#include "events/puzzles/catchgoose/CatchGooseChooseItem.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGooseProp.h"
#include "town/SceneMgr.h"

namespace catchgoose_test {
namespace {

using game::CatchGoosePanel;

class CatchGoosePanelTest : public CatchGooseFixture {
protected:
    // Items straight into the bar, as a prop brings them, landed.
    void Bring(CatchGoosePanel& round, const std::vector<int>& types) {
        for (const int t : types) round.OnClickedItemBtn(t, {0, 0, 0}, false);
        RunFor(0.5);
    }
};

// The round opens upside down over the town: the pile fills one item a frame to 72 and settles
// inside its box; leaving puts the pull, the town and the top bar back.
TEST_F(CatchGoosePanelTest, TheRoundFillsThePileAndLeavingRestoresTheTown) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    ASSERT_NE(round->Pile(), nullptr);
    EXPECT_EQ(round->TimeText->text(), "10:00");
    EXPECT_FLOAT_EQ(engine::Physics3D::Get().gravity().y, 9.81f);
    EXPECT_TRUE(game::SceneMgr::getInstance()->CatchGoose.get()->activeSelf());
    EXPECT_EQ(round->DataOperate.size(), 900u);
    const int early = round->Pile()->childCount();
    EXPECT_LE(early, 40) << "one item a frame";
    RunFor(4);
    ASSERT_EQ(round->Pile()->childCount(), CatchGoosePanel::kPileSize);
    for (int i = 0; i < round->Pile()->childCount(); ++i)
        EXPECT_LT(round->Pile()->GetChild(i)->localPosition().y, game::CatchGooseProp::kRespawnHeight);
    EXPECT_EQ(round->DataIndex, CatchGoosePanel::kPileSize);

    round->OnClickedCloseBtn();
    RunFrames(2);
    EXPECT_FLOAT_EQ(engine::Physics3D::Get().gravity().y, -9.81f);
    EXPECT_FALSE(game::SceneMgr::getInstance()->CatchGoose.get()->activeSelf());
    EXPECT_FALSE(Active("CatchGoosePanel"));
    EXPECT_EQ(engine::Physics3D::Get().bodyCount(), 0);
}

// The supply's 900 items run out: the pile then only shrinks; and a bar that shows every choose
// item still takes the delay row's items, with one more choose item made for each.
TEST_F(CatchGoosePanelTest, ThePileStopsAtTheSupplysEndAndTheBarsItemsGrowOnDemand) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    RunFor(3);
    round->Pile()->GetChild(0)->GetComponent<game::CatchGooseProp>()->OnClickedItemBtn(false);
    round->DataIndex = static_cast<int>(round->DataOperate.size());
    RunFrames(5);
    EXPECT_EQ(round->Pile()->childCount(), CatchGoosePanel::kPileSize - 1);
    const size_t made = round->WaitList.size();
    std::vector<int> many;
    for (int i = 0; i < static_cast<int>(made) + 2; ++i) many.push_back(10 + i);
    for (const int t : many) round->OnClickedItemBtn(t, {0, 0, 0}, false);
    EXPECT_EQ(round->bar.size(), static_cast<int>(made) + 3);
    EXPECT_EQ(round->WaitList.size(), made + 3);
    EXPECT_EQ(round->GetWaitCount(), static_cast<int>(made) + 3);
}

// A tap that would be the eighth entry is refused; a prop's item still enters, and its landing
// ends the round without a triple.
TEST_F(CatchGoosePanelTest, AFullBarRefusesTapsButNotPropsAndEndsTheRound) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    Bring(*round, {1, 2, 3, 4, 5, 6});
    EXPECT_FALSE(Active("CatchGooseFinishPanel"));
    EXPECT_TRUE(round->OnClickedItemBtn(7, round->Pile()->position(), true));
    RunFor(0.5);
    EXPECT_TRUE(Active("CatchGooseFinishPanel"));
    EXPECT_FALSE(round->IsUpdate);
    EXPECT_FALSE(round->OnClickedItemBtn(8, round->Pile()->position(), true));
    EXPECT_TRUE(round->OnClickedItemBtn(8, {0, 0, 0}, false));
    EXPECT_EQ(round->bar.size(), 8);
}

// Nine goals pay 5 energy each once per round; the tenth wins and the record is written before
// the round leaves.
TEST_F(CatchGoosePanelTest, StageGoalsPayOnceAndTheLastWins) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    const int energy = Player().Energy;
    // Triples of three, as the bar clears them.
    auto clearTo = [round](int count) {
        while (round->CompleteCount < count) {
            round->CompleteCount += 3;
            round->CheckProgress();
        }
    };
    clearTo(102);
    EXPECT_EQ(Player().Energy, energy + 4 * 5) << "goals 15, 30, 45 and 75 reached";
    EXPECT_EQ(round->GetRewardIndex, 3);
    EXPECT_EQ(Data().Level, 4);
    EXPECT_EQ(round->ProgressText->text(), "90%");
    round->CheckProgress();
    EXPECT_EQ(Player().Energy, energy + 20) << "no second payment";
    EXPECT_TRUE(Active("GetPiecePanel"));
    clearTo(402);
    EXPECT_EQ(Player().Energy, energy + 9 * 5);
    EXPECT_EQ(round->Level, 9);
    clearTo(405);
    EXPECT_EQ(Player().Energy, energy + 45) << "the win pays no energy";
    EXPECT_EQ(Data().Level, 10);
    EXPECT_EQ(Data().TargetCount, 1);
    EXPECT_FALSE(Active("CatchGoosePanel"));
    EXPECT_TRUE(Active("CatchGooseStartPanel"));
}

// A kill mid-round keeps what the round has spent or paid: the life at the start, each prop
// used, a stage's energy and the win go into the save with the change.
TEST_F(CatchGoosePanelTest, WhatTheRoundSpendsOrPaysIsSavedAtOnce) {
    auto stored = [] { return game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey)); };
    Data().Life = 3;
    Data().DeleteCount = Data().TipsCount = Data().RefreshCount = Data().PauseCount = 2;
    game::PlayerDataManager::Save();
    game::CatchGooseStartPanel* start = OpenStart();
    ASSERT_NE(start, nullptr);
    start->OnClickedStartBtn();
    RunFor(3.6);
    CatchGoosePanel* round = Round();
    ASSERT_NE(round, nullptr);
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"the start's life", [] {}},
        {"delete", [&] {
             Bring(*round, {1});
             round->OnClickedDeleteBtn();
         }},
        {"tips", [&] {
             Bring(*round, {2});
             round->OnClickedTipsBtn();
         }},
        {"refresh", [&] { round->OnClickedRefreshBtn(); }},
        {"pause", [&] { round->OnClickedPauseBtn(); }},
        {"a stage's energy", [&] {
             round->CompleteCount = 15;
             round->CheckProgress();
         }},
        {"the win", [&] {
             round->CompleteCount = 405;
             round->CheckProgress();
         }},
    };
    for (const Case& c : cases) {
        c.act();
        const std::optional<game::PlayerData> saved = stored();
        ASSERT_TRUE(saved) << c.what;
        const game::CatchGooseData& kept = *saved->CatchGooseData;
        EXPECT_EQ(kept.Life, Data().Life) << c.what;
        EXPECT_EQ(kept.DeleteCount, Data().DeleteCount) << c.what;
        EXPECT_EQ(kept.TipsCount, Data().TipsCount) << c.what;
        EXPECT_EQ(kept.RefreshCount, Data().RefreshCount) << c.what;
        EXPECT_EQ(kept.PauseCount, Data().PauseCount) << c.what;
        EXPECT_EQ(kept.Level, Data().Level) << c.what;
        EXPECT_EQ(kept.TargetCount, Data().TargetCount) << c.what;
        EXPECT_EQ(saved->Energy, Player().Energy) << c.what;
        RunFor(1);
    }
    EXPECT_EQ(Data().Life, 2);
    EXPECT_EQ(Data().DeleteCount + Data().TipsCount + Data().RefreshCount + Data().PauseCount, 4) << "each prop used once";
    EXPECT_EQ(Data().TargetCount, 1);
}

// The clock runs out into the finish panel; a revive then gives 60 s. A full bar's revive moves
// it into the delay row and keeps the clock; the fourth failure is final.
TEST_F(CatchGoosePanelTest, TheClockAndTheTwoRevives) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    ASSERT_TRUE(round->IsUpdate);
    RunFor(3);
    EXPECT_EQ(round->TimeText->text(), "9m57s");
    round->DownTimeCount = 2;
    RunFor(2.1);
    EXPECT_EQ(round->TimeText->text(), "0s");
    EXPECT_TRUE(Active("CatchGooseFinishPanel"));
    EXPECT_EQ(round->FinishCount, 1);
    round->Revive();
    EXPECT_EQ(round->DownTimeCount, 60);
    EXPECT_TRUE(round->IsWarnAnimation);
    mgr_->GetPanel("CatchGooseFinishPanel")->OnClickedCloseBtn();
    RunFor(0.5);

    Bring(*round, {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(round->FinishCount, 2);
    const int left = round->DownTimeCount;
    round->Revive();
    RunFor(1);
    EXPECT_TRUE(round->bar.Empty());
    EXPECT_EQ(round->DelayList.size(), 7u);
    EXPECT_EQ(round->DownTimeCount, left - 1) << "one tick in that second, nothing added";
    round->FinishCount = 3;
    Bring(*round, {11, 12, 13, 14, 15, 16, 17});
    EXPECT_EQ(round->FinishCount, 4);
    auto* finish = mgr_->GetPanel("CatchGooseFinishPanel");
    ASSERT_NE(finish, nullptr);
    EXPECT_FALSE(finish->node()->Find("bg/BlueBtn")->activeSelf()) << "final: no video";
}

// Delete with two delayed and three in the bar: the row widens to 545 and slides to -230; with
// nothing to move after a triple emptied the bar, the top mask still comes down.
TEST_F(CatchGoosePanelTest, DeleteMovesTheBarIntoTheDelayRow) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    Data().DeleteCount = 3;
    Bring(*round, {1, 2});
    round->OnClickedDeleteBtn();
    RunFor(1);
    ASSERT_EQ(round->DelayList.size(), 2u);
    Bring(*round, {3, 4, 5});
    round->OnClickedDeleteBtn();
    EXPECT_FLOAT_EQ(round->DelayParent->size().x, 545);
    RunFor(1);
    EXPECT_FLOAT_EQ(round->DelayParent->localPosition().x, -230);
    EXPECT_TRUE(round->bar.Empty());
    EXPECT_EQ(round->DelayList, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(round->DelayItems().size(), 5u);
    EXPECT_EQ(Data().DeleteCount, 1);

    round->OnClickedDelayBtn(round->DelayItems()[2], 3);
    RunFor(0.5);
    EXPECT_EQ(round->DelayList, (std::vector<int>{1, 2, 4, 5}));
    EXPECT_EQ(round->bar.size(), 1);

    // The third 3 is still flying when Delete is tapped; its triple empties the bar first.
    Bring(*round, {3});
    round->OnClickedItemBtn(3, {0, 0, 0}, false);
    round->OnClickedDeleteBtn();
    EXPECT_TRUE(mgr_->TopMask->activeSelf());
    RunFor(1);
    EXPECT_TRUE(round->bar.Empty());
    EXPECT_FALSE(mgr_->TopMask->activeSelf()) << "the triple left nothing to move";
}

TEST_F(CatchGoosePanelTest, TipsTakeFromTheDelayRowThenThePileThenTheSupply) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    RunFor(3);
    Data().TipsCount = 5;
    Data().DeleteCount = 1;
    // A type that is in neither the pile nor the delay row comes from the supply ahead.
    int later = -1;
    for (int t = 0; t < 45 && later < 0; ++t) {
        bool piled = false;
        for (int i = 0; i < round->Pile()->childCount(); ++i)
            piled = piled || round->Pile()->GetChild(i)->GetComponent<game::CatchGooseProp>()->Type == t;
        const auto ahead = std::find(round->DataOperate.begin() + round->DataIndex, round->DataOperate.end(), t);
        if (!piled && std::count(ahead, round->DataOperate.end(), t) >= 2) later = t;
    }
    ASSERT_GE(later, 0);
    Bring(*round, {later});
    const int before = round->CompleteCount;
    round->OnClickedTipsBtn();
    RunFor(1);
    EXPECT_EQ(round->CompleteCount, before + 3);
    EXPECT_EQ(Data().TipsCount, 4);
    EXPECT_FALSE(round->JumpDataOperate.empty());

    // A pair in the bar: one more comes back from the delay row.
    Bring(*round, {40});
    round->OnClickedDeleteBtn();
    RunFor(1);
    Bring(*round, {40, 40});
    round->OnClickedTipsBtn();
    RunFor(1);
    EXPECT_TRUE(round->DelayList.empty());
    EXPECT_EQ(round->CompleteCount, before + 6);
}

TEST_F(CatchGoosePanelTest, RefreshMirrorsHeightsAndPauseAddsThirtySeconds) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    RunFor(3);
    Data().RefreshCount = 1;
    Data().PauseCount = 1;
    engine::Node* item = round->Pile()->GetChild(0);
    item->SetLocalPosition({0.1f, 1.3f, 0});
    round->OnClickedRefreshBtn();
    EXPECT_NEAR(item->localPosition().y, 0.9f, 1e-5f);
    EXPECT_NEAR(item->localPosition().x, 0.1f, 1e-5f);
    round->IsUpdate = false;
    const int left = round->DownTimeCount;
    round->OnClickedPauseBtn();
    RunFor(0.45);
    EXPECT_EQ(round->DownTimeCount, left + 30);
    EXPECT_EQ(Data().PauseCount, 0);
    round->OnClickedPauseBtn();
    EXPECT_TRUE(Active("CatchGoosePickPanel")) << "no stock";
}

TEST_F(CatchGoosePanelTest, ADeliveryOfTwelveFliesEightIcons) {
    CatchGoosePanel* round = OpenRound();
    ASSERT_NE(round, nullptr);
    const int layer = mgr_->PrefabParent->childCount();
    round->ItemAnimation({0, 0, 0}, 12, 1);
    EXPECT_EQ(Data().TipsCount, 12);
    EXPECT_EQ(mgr_->PrefabParent->childCount(), layer + 8);
    RunFor(1.05);
    EXPECT_EQ(mgr_->PrefabParent->childCount(), layer + 1) << "the last starts 0.7 s after the first";
    RunFor(0.2);
    EXPECT_EQ(mgr_->PrefabParent->childCount(), layer);
}

}  // namespace
}  // namespace catchgoose_test
