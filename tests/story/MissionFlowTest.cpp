/*
 * Exercises the mission flow against real tables, canvas and town. A typical test writes the
 * player record, starts the flow through a tap or a direct call, lets simulated time pass, then
 * checks the record, the open panels and the captured log. The record is global state that the
 * flow changes in place, so mission id, gold and completed list have to be set before the flow is
 * started.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "StoryFixture.h"
#include "game/GameMgr.h"
#include "core/MissionInfoExcelItem.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "story/CanvasPlotMode.h"
#include "story/MissionEditPanel.h"
#include "story/MissionFlow.h"
#include "story/MissionPanel.h"
#include "story/MissionPlotEdit.h"
#include "support/LogCapture.h"
#include "town/RoleBase.h"
#include "town/RoleMgr.h"
#include "ui/CanvasMgr.h"

namespace story_test {
namespace {

// Asks the manager at each call instead of keeping a reference, because the fixture installs a new
// record for each test.
game::PlayerData& Player() { return game::PlayerDataManager::playerData(); }
game::MissionData& Mission() { return game::RecordOf(Player().MissionData); }

bool HasBuildRecord(int id) {
    const auto& list = Player().BuildList;
    return std::any_of(list.begin(), list.end(), [id](const game::BuildData& b) { return b.ItemId == id; });
}

class MissionFlowTest : public StoryFixture {};

TEST_F(MissionFlowTest, BuyingBooksPaysAndSavesAtOnceAndASkipKeepsIt) {
    // The cast lets the test fix a price in the fixture's loaded table, so the sum below doesn't
    // depend on the shipped data: 1000 gold minus 300 leaves 700.
    auto* row = const_cast<game::MissionInfoExcelItem*>(tables_.MissionInfoExcelData.GetExcelItem(6005));
    row->CostStar = 300;
    Mission().MissionId = 6005;
    Mission().CompleteList = {6001, 6002, 6003, 6004};
    Player().Gold = 1000;
    Player().Exp = 0;
    // With this flag set and more gold than the price, the panel would open a guide step; clearing
    // it keeps the guide out of the way of the tap.
    game::RecordOf(Player().OperateData).firstOpenMission = false;
    mgr().ShowMissionPanel();
    RunFor(0.6);
    Tap("Canvas/GameCanvas/panelParent/MissionPanel/Bg/Item/btn");

    // Run once after the tap and again after the skip. A second booking on the skip would show up
    // as 400 gold and a second advance of the mission id.
    auto booked = [&] {
        EXPECT_EQ(Mission().CompleteList.back(), 6005);
        EXPECT_EQ(Mission().MissionId, 6006);
        EXPECT_EQ(Player().Gold, 700);
        EXPECT_EQ(Player().Exp, row->Exp);
        EXPECT_EQ(Player().ChestData, row->RewardId);
    };
    booked();
    EXPECT_TRUE(host_->Sent("6005"));
    EXPECT_FALSE(Active("MissionPanel"));
    // Parses the stored string rather than the live record, so it proves the purchase was written
    // out before the plot had played. A missing key yields the empty default and stops at the
    // assertion.
    const auto saved = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey, ""));
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->MissionData->MissionId, 6006);
    EXPECT_EQ(saved->Gold, 700);
    EXPECT_EQ(saved->ChestData, row->RewardId);

    // The overlay fades in, the begin plot starts and offers the skip; skipping keeps the booking.
    RunFor(0.8);
    ASSERT_NE(flow().Plot(), nullptr);
    auto* overlay = game::CanvasPlotMode(mgr()).EditPanel();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->JumpBtn->activeSelf());
    Tap("Canvas/GameCanvas/panelParent/MissionEditPanel/JumpBtn");
    RunFor(0.8);
    EXPECT_NE(flow().PlotExecuteType, game::OrderType::Begin);
    booked();
}

TEST_F(MissionFlowTest, AnEventPlotBooksAndBuildsNothing) {
    Mission().MissionId = 6003;
    Player().Gold = 500;
    // Id 8000 lies above the MaxBuildItemId of 7000 set by the fixture. The plot runs through to
    // Finish while mission 6003 stays current and unpaid.
    flow().MissionPlotBegin(8000);
    RunFor(2);
    EXPECT_EQ(Mission().MissionId, 6003);
    EXPECT_TRUE(Mission().CompleteList.empty());
    EXPECT_EQ(Player().Gold, 500);
    EXPECT_FALSE(HasBuildRecord(8000));
    EXPECT_EQ(flow().PlotExecuteType, game::OrderType::Finish);
    EXPECT_FALSE(mgr().IsPlot);
    EXPECT_FALSE(Active("MissionEditPanel"));
}

// The plot overlay dims nothing: a dialog opened over it takes the backdrop, and the walk of
// backdrops finds nothing missing on the overlay.
TEST_F(MissionFlowTest, ADialogOverThePlotOverlayTakesTheBackdropAndNothingIsMissing) {
    // Capturing starts before the overlay opens, so messages from both the overlay and the dialog
    // are searched.
    testing_support::LogCapture log;
    game::CanvasPlotMode(mgr()).ShowMissionEditPanel(8000, nullptr);
    RunFor(0.5);
    ASSERT_TRUE(Active("MissionEditPanel"));
    game::BasePanel* dialog = mgr().ShowPanel("EvaluatePanel");
    ASSERT_NE(dialog, nullptr);
    RunFor(0.5);
    const engine::Node* black = dialog->node()->Find("black");
    ASSERT_NE(black, nullptr);
    EXPECT_TRUE(black->activeSelf());
    EXPECT_FALSE(log.Contains("has no black backdrop"));
}

TEST_F(MissionFlowTest, AMissionWithoutARowIsBookedFreeWithALogLine) {
    Mission().MissionId = 6999;
    Player().Gold = 500;
    testing_support::LogCapture log;
    // MissionCompleteSaveData is called directly, with no plot started first, so the director's
    // item is set by hand to match the current mission.
    director_->PlotItemId = 6999;
    flow().MissionCompleteSaveData();
    EXPECT_TRUE(log.Contains("no mission row 6999"));
    EXPECT_EQ(Mission().MissionId, 7000);
    EXPECT_EQ(Player().Gold, 500);
}

TEST_F(MissionFlowTest, ACutShortBeginLeavesACharacterAtTheEndOfItsLastWalk) {
    game::RoleBase* queen = game::RoleMgr::getInstance()->BackRole(game::CharacterType::Queen, true);
    ASSERT_NE(queen, nullptr);
    auto walkTo = [](engine::Vec3 end) {
        game::PlotEdit step;
        step.IsWalk = true;
        game::PlotWalkEdit walk;
        walk.Type = game::CharacterType::Queen;
        walk.EndPosition = end;
        walk.EndAngle = {0, 90, 0};
        step.Walk = {walk};
        return step;
    };
    MakePlot({walkTo({140, 100, 0}), walkTo({150, 104, 0})});
    // MakePlot only attaches the plot; the phase is set by hand and no step is started. No time
    // passes either, so the Queen is placed at the end point directly: the second walk's (150,
    // 104), not the first's (140, 100).
    flow().PlotExecuteType = game::OrderType::Begin;
    flow().TerminationPlot();
    EXPECT_EQ(queen->node()->localPosition(), (engine::Vec3{150, 104, 0}));
}

TEST_F(MissionFlowTest, TheNewlyBuiltListHandsOutEachItemOnceInOrder) {
    director_->NewlyBuild.clear();
    EXPECT_EQ(director_->GetNewlyBuild(), -1);
    // The repeated 7 comes out once: the calls return 7, then 9, then -1 for an empty list.
    for (int id : {7, 7, 9}) director_->SetNewlyBuild(id);
    EXPECT_EQ(director_->GetNewlyBuild(), 7);
    EXPECT_EQ(director_->GetNewlyBuild(), 9);
    EXPECT_EQ(director_->GetNewlyBuild(), -1);
}

}  // namespace
}  // namespace story_test
