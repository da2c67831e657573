/*
 * Follows a board event through its life: the button's countdown, the laying of the first board,
 * the daily reset and the start check. Schedule writes start and end times into the game manager's
 * record, and UpdateEventTime is then called with chosen times instead of waiting for a clock.
 * Results show in three places: the top bar's stages and buttons, the player's data for the event
 * and the manager's queue of pop-ups. The stage matters to later steps, since the daily reset
 * stocks a shop only while its event is in stage Ing.
 */
#include <gtest/gtest.h>

#include <set>

#include "BoardEventFixture.h"
#include "core/ConfigAsset.h"
#include "core/InitSceneInfo.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Text.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventsModule.h"
#include "game/GameMgr.h"
#include "ui/DailyReset.h"
#include "ui/GuideConfigs.h"

namespace board_events_test {
namespace {

using game::ActivityStage;
using game::BoardEventRow;

class LifeTest : public BoardEventFixture {
protected:
    // The module is connected to the top bar after the base set-up, which has to provide hud_
    // first.
    void SetUp() override {
        BoardEventFixture::SetUp();
        game::BoardEventsModule::ConnectInterface(*hud_);
    }
    // The event ran from an hour ago and ends `left` seconds after now.
    void Schedule(const BoardEventRow& spec, int left) {
        // The row names its schedule by a pointer to member, so one helper serves each event and
        // writes straight into the manager's own record.
        game::GardenInfo& info = *(game::GameMgr::getInstance()->*spec.schedule);
        info.Start = now_ - 3600;
        info.End = now_ + left;
        info.Level = 1;
    }
    std::string Text(int activity) const {
        const engine::Text* text = hud_->eventButtons().Text(activity);
        return text ? text->text() : "<none>";
    }
    game::AliceData& Data(const BoardEventRow& spec) const { return spec.Data(game::Player()); }
};

TEST_F(LifeTest, TheButtonCountsDownAGraceDayAfterTheEndThenTheEndPopUpComes) {
    const BoardEventRow& alice = BoardEventRow::Alice();
    Schedule(alice, 100);
    const int end = now_ + 100;
    // IsStart is put down beforehand, the state CheckGuide leaves behind, so the start does not
    // mix with the countdown.
    Data(alice).IsStart = false;
    struct Case {
        int at;
        ActivityStage stage;
        bool shown;
        std::string text;
    };
    // One second before the end the text counts 1 second. At the end the stage drops to None, but
    // the button stays and counts a fresh 86400 seconds. At end + 86399 one second is left, and at
    // end + 86400 the button goes.
    const Case cases[] = {
        {end - 1, ActivityStage::Ing, true, game::UtilTools::TimeCountDown(1)},
        {end, ActivityStage::None, true, game::UtilTools::TimeCountDown(86400)},
        {end + 86399, ActivityStage::None, true, game::UtilTools::TimeCountDown(1)},
        {end + 86400, ActivityStage::None, false, ""},
    };
    // The cases run in time order on one top bar, because each second builds on the stage the one
    // before it left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at - end);
        hud_->UpdateEventTime(alice.activity, c.at);
        EXPECT_EQ(hud_->AliceStage, c.stage);
        EXPECT_EQ(hud_->eventButtons().IsShown(alice.activity), c.shown);
        if (c.shown) {
            EXPECT_EQ(Text(alice.activity), c.text);
        }
    }
    EXPECT_FALSE(Data(alice).IsPop);
    // The end pop-up is queued under the start panel's name.
    EXPECT_TRUE(mgr_->bulletBoxes().Contains("AliceStartPanel"));
}

// The first second in stage Ing lays the first board once: the asset's cells and order 0.
TEST_F(LifeTest, TheFirstBoardIsTheAssetAndComesOnce) {
    for (const BoardEventRow* spec : BoardEventRow::All()) {
        SCOPED_TRACE(spec->name);
        Schedule(*spec, 86400);
        hud_->UpdateEventTime(spec->activity, now_);
        // The second call must add nothing. If the board were laid again, the piece count or the
        // order list would differ from a single laying.
        hud_->UpdateEventTime(spec->activity, now_ + 1);
        const auto asset = game::LoadConfigAsset<game::InitSceneInfo>(spec->firstBoard);
        const game::AliceData& data = Data(*spec);
        ASSERT_EQ(data.PieceDataList.size(), asset.list.size());
        for (size_t i = 0; i < asset.list.size(); ++i) {
            EXPECT_EQ(data.PieceDataList[i].Index, asset.list[i].Index);
            EXPECT_EQ(data.PieceDataList[i].ItemId, asset.list[i].ItemId);
            EXPECT_EQ(data.PieceDataList[i].Status, asset.list[i].Status);
        }
        EXPECT_EQ(data.TaskData->List, std::vector<int>{0});
        EXPECT_EQ(data.TaskData->Complete, std::vector<int>{0});
    }
}

TEST_F(LifeTest, EasterWaitsForThePark) {
    const BoardEventRow& easter = BoardEventRow::Easter();
    Schedule(easter, 86400);
    bool park = false;
    // The lambda holds park by reference, so setting the variable later changes the answer without
    // installing the seam again.
    hud_->seams().events.IsParkLoadComplete = [&park] { return park; };
    hud_->UpdateEventTime(easter.activity, now_);
    EXPECT_EQ(hud_->EasterStage, ActivityStage::None);
    EXPECT_FALSE(hud_->eventButtons().IsShown(easter.activity));
    // IsUpdateData stays up while the park is loading, so the first board is still owed and gets
    // laid once the stage turns to Ing.
    EXPECT_TRUE(Data(easter).IsUpdateData);
    park = true;
    hud_->UpdateEventTime(easter.activity, now_);
    EXPECT_EQ(hud_->EasterStage, ActivityStage::Ing);
    EXPECT_FALSE(Data(easter).IsUpdateData);
}

TEST_F(LifeTest, TheDailyResetPricesEnergyAndStocksTheShopsOnlyWhileTheyRun) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "not running");
        // A new player record per pass keeps the shop lists stocked in the running pass from
        // showing up in the other one.
        game::PlayerDataManager::Reset();
        hud_->WizardStage = running ? ActivityStage::Ing : ActivityStage::None;
        hud_->EasterStage = hud_->WizardStage;
        game::DailyReset::Steps steps;
        game::BoardEventsModule::AddDailySteps(*mgr_, steps);
        int64_t next = 0;
        ASSERT_TRUE(game::DailyReset(std::move(steps)).Run(game::Player(), now_, next));
        // The DiamondCount values hold in both passes, so this part of the reset does not depend
        // on the stage.
        EXPECT_EQ(Data(BoardEventRow::Alice()).DiamondCount, 1);
        EXPECT_EQ(Data(BoardEventRow::Wizard()).DiamondCount, 0);
        EXPECT_EQ(Data(BoardEventRow::Easter()).DiamondCount, 0);
        const auto& wizard = Data(BoardEventRow::Wizard()).StoreList;
        const auto& easter = Data(BoardEventRow::Easter()).StoreList;
        if (!running) {
            EXPECT_TRUE(wizard.empty());
            EXPECT_TRUE(easter.empty());
            // The lists are empty in this pass, and the indexing below would run past their end.
            continue;
        }
        ASSERT_EQ(wizard.size(), 9u);
        EXPECT_EQ(wizard[0].ItemId, 100000);
        EXPECT_EQ(wizard[0].Count, 1);
        ASSERT_EQ(easter.size(), 9u);
        for (const auto* list : {&wizard, &easter}) {
            std::set<int> ids;
            for (size_t i = 0; i < list->size(); ++i) {
                ids.insert((*list)[i].ItemId);
                // Wizard's entry 0 is the exception with a count of 1, checked above. The other
                // entries of both shops have 3.
                if (list == &easter || i > 0) {
                    EXPECT_EQ((*list)[i].Count, 3);
                }
            }
            // The set drops repeated ids, so equal sizes mean that no item is offered twice.
            EXPECT_EQ(ids.size(), list->size());
        }
    }
}

// The start check fills the shared energy to 50 (also from above) and starts the event once.
TEST_F(LifeTest, TheStartCheckFillsTheEnergyAndQueuesTheStartPanelOrHoldsTheQueueForTheGuide) {
    // The table must be loaded before CheckGuide runs, because row 178 is read from it at the end
    // of a guided pass.
    mgr_->GuideData = game::GuideConfigs::Load();
    mgr_->PanelParent = mgr_->node();
    for (const bool guide : {false, true}) {
        SCOPED_TRACE(guide ? "never guided" : "guided before");
        // Both the player and the pop-up queue are emptied between passes, since the check below
        // compares the whole queue, not just one name.
        game::PlayerDataManager::Reset();
        while (!mgr_->bulletBoxes().Empty()) mgr_->RemoveBulletBox(mgr_->bulletBoxes().Names().front());
        hud_->AliceStage = ActivityStage::Ing;
        game::Player().ActivityEnergy = 80;
        Data(BoardEventRow::Alice()).IsGuide = guide;
        const game::BoardEventLife life(BoardEventRow::Alice(), tables_);
        life.CheckGuide(*mgr_);
        // The repeated call must change nothing: the queue still holds a single entry afterwards.
        life.CheckGuide(*mgr_);
        EXPECT_EQ(game::Player().ActivityEnergy, 50);
        EXPECT_FALSE(Data(BoardEventRow::Alice()).IsStart);
        EXPECT_EQ(mgr_->bulletBoxes().Names(), std::vector<std::string>{guide ? "AlicePanel" : "AliceStartPanel"});
        if (!guide) continue;
        // The guide step gets its target only after a short delay. Row 178 then points at the
        // Alice button, number 1040.
        RunFor(0.3);
        EXPECT_EQ(mgr_->GuideData.List[178].UpTransfrom.get(), hud_->eventButtons().Button(1040));
    }
}

}  // namespace
}  // namespace board_events_test
