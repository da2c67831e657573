/*
 * Plays Castle in the booted game, from a prepared save to the panels, the HUD and the player's
 * record. A test picks the running activities, writes a save, boots, waits for the main scene or a
 * start panel, and then taps or calls the panels' handlers. The save must be in place before Boot,
 * since the start decides from it which panels open. Most waiting is done with RunUntil on a
 * visible state, as panels, flights and the mask need frames to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

#include "core/Activity.h"
#include "core/PassTrack.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/CastleData.h"
#include "core/data/PieceData.h"
#include "core/data/PlayerData.h"
#include "engine/Button.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/castle/CastleEvent.h"
#include "events/castle/CastlePanel.h"
#include "events/castle/CastleRewardPanel.h"
#include "events/castle/CastleRow.h"
#include "events/castle/CastleSmallPanels.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "store/season/FeierPassItem.h"
#include "support/EngineTest.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

using game::CastleConfigData;

// The first of a plain chain: two of them merge into the next.
constexpr int kMergeable = 1001;
using game::PieceType;

CastleConfigData Task(PieceType type, int count, std::vector<int> list, std::vector<int> received = {}) {
    CastleConfigData task;
    task.Type = type;
    task.Count = count;
    task.List = std::move(list);
    task.Received = std::move(received);
    return task;
}

// The local server runs only the events named, Castle's edition "1002_2".
class CastleScenarioTest : public testing_support::GameTest {
protected:
    // Tests that run other events beside Castle pass their ids here too; the parameter served for
    // Castle stays the same, so its edition is fixed for the whole fixture.
    void Keep(const std::set<int>& activities) {
        KeepActivities(activities);
        ServeActivityParam(Id(game::Activity::Castle), "5,1002_2,3,10");
    }
    // A level 7 player whose Castle record has the edition that Keep serves. IsStart and IsGuide
    // are off, so neither the start panel nor the guide gets in the way; a test that is about one
    // of them turns it on again. The reset time is now cut down to a whole UTC day: 100000 / 86400
    // * 86400 gives 86400. Configs is left empty for the tests to fill.
    static game::PlayerData Save() {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::CastleData& castle = game::RecordOf(save.CastleData);
        castle.Code = "1002_2";
        castle.IsStart = false;
        castle.IsGuide = false;
        // Today's reset is done, so the start deals nothing new.
        save.RefreshTime = static_cast<int>(std::time(nullptr) / 86400 * 86400);
        return save;
    }
    // Looks the record up on each call, so it also reads the right one after Restart has reset the
    // game's state.
    static game::CastleData& Castle() { return game::RecordOf(game::Player().CastleData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    template <class P>
    static P* Panel(const std::string& name) {
        return dynamic_cast<P*>(Mgr()->GetPanel(name));
    }
    // A missing manager or mask gives false, so a wait on this goes on until the mask exists and
    // is hidden.
    bool MaskDown() const { return Mgr() && Mgr()->TopMask && !game::NodeLookup::IsShown(Mgr()->TopMask); }
    // Acts as a kill and a new launch. The host shuts down before the engine and the game state
    // are reset, and puts_ is emptied so that it holds only what the new run adds. The save is not
    // written again: the second start has to work from what the first one stored, which is what
    // the tests of the end rely on.
    void Restart() {
        host_->Shutdown();
        host_.reset();
        testing_support::ResetEngine();
        game::ResetState();
        puts_.clear();
        Boot();
    }
};

TEST_F(CastleScenarioTest, FromTheHudButtonAClaimFliesItsPointsAndLeavesNoMaskEvenWhenWorthNothing) {
    Keep({1002});
    game::PlayerData save = Save();
    game::RecordOf(save.CastleData).Configs = {Task(PieceType::CastleTask, 3, {3, 6, 10}), Task(PieceType::Coin, 300, {300, 900}),
                                               Task(PieceType::Gem, 0, {10}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    const std::string button = EventButtonPath(Id(game::Activity::Castle));
    ASSERT_FALSE(button.empty()) << "the event runs for a level 7 player";
    Run("tap " + button + "\nwait 2");
    ASSERT_TRUE(Mgr()->IsPanelActive("CastleCompletePanel")) << "a claimable step opens the claim panel";
    EXPECT_EQ(Castle().Count, 60 + 100) << "3 orders and 300 coins, in the record before the tap";
    auto* complete = Panel<game::CastleCompletePanel>("CastleCompletePanel");
    complete->OnClickedCollectBtn();
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 5));
    Mgr()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    // The claim raises Count at once, while Last follows only when the bar has climbed. Until the
    // two are equal the animation is still under way.
    ASSERT_TRUE(RunUntil([this] { return Castle().Last == Castle().Count && MaskDown(); }, 20))
        << "the flight lands, the bar climbs and the mask comes down";
    auto* main = Panel<game::CastlePanel>("CastlePanel");
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->Level, 0);
    EXPECT_TRUE(game::NodeLookup::IsShown(main->List.at(0)->NormalBtn)) << "the reached row can be claimed";

    // A step worth 0 points: the flight has no icon, and still the mask comes down.
    Castle().Configs[1] = Task(PieceType::Coin, 2, {2});
    main->OnClickedCloseBtn();
    RunFor(1);
    Run("tap " + button + "\nwait 2");
    ASSERT_TRUE(Mgr()->IsPanelActive("CastleCompletePanel"));
    const int before = Castle().Count;
    // A claim of 0 points leaves Count as it was, and Last has already caught up with it, so the
    // wait below would pass before anything had run. With Last at -1 it passes only once the panel
    // has brought Last up to Count again.
    Castle().Last = -1;
    Panel<game::CastleCompletePanel>("CastleCompletePanel")->OnClickedCollectBtn();
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 5));
    Mgr()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    EXPECT_TRUE(RunUntil([this] { return Castle().Last == Castle().Count && MaskDown(); }, 5));
    EXPECT_EQ(Castle().Count, before);
}

// Castle's first guide belongs to the track. The claim panel that opens over the track at the
// end of its slide-in has no guide over it and takes its own taps; the guide comes back on the
// track and leads on to the VIP step, which closes with the track; then the top bar answers.
TEST_F(CastleScenarioTest, TheFirstGuideWaitsUnderTheClaimPanelAndClosesWithTheTrack) {
    Keep({1002});
    game::PlayerData save = Save();
    game::CastleData& castle = game::RecordOf(save.CastleData);
    castle.IsGuide = true;
    castle.Configs = {Task(PieceType::CastleTask, 3, {3, 6, 10}), Task(PieceType::Coin, 0, {300, 900}),
                      Task(PieceType::Gem, 0, {10}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    // Gives the index of the guide step on show, or -1 when no guide is up, so one number covers
    // both checks. In this test 23 is the step on the track and 24 the VIP step.
    auto step = [] {
        const game::GuidePanel* guide = Mgr()->GuidePanelStatus() ? Mgr()->GetGuidePanel() : nullptr;
        return guide ? guide->Index : -1;
    };
    const std::string button = EventButtonPath(Id(game::Activity::Castle));
    ASSERT_FALSE(button.empty());
    Run("tap " + button + "\nwait 2");
    ASSERT_TRUE(Mgr()->IsPanelActive("CastleCompletePanel")) << "a claimable step opens the claim panel";
    EXPECT_EQ(step(), -1) << "no guide over the claim panel";
    // This is a real tap at the button's place on the screen. Calling OnClickedCollectBtn would
    // succeed even with a guide lying over the panel and swallowing the input.
    Run("tap GameCanvas/panelParent/CastleCompletePanel/bg/Btn\nwait 1");
    ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 5)) << "the claim panel took the tap";
    EXPECT_EQ(step(), -1);
    Run("tap GameCanvas/panelParent/GetPiecePanel/bg/CloseBtn");
    ASSERT_TRUE(RunUntil([this] { return Castle().Last == Castle().Count && MaskDown(); }, 20));
    EXPECT_EQ(step(), 23) << "back on the track";
    // The guide moves on through its own button, so the path is taken from the guide panel instead
    // of being written out.
    Run("tap " + ScriptPath(Mgr()->GetGuidePanel()->Button->node()) + "\nwait 0.5");
    ASSERT_EQ(step(), 24);
    Run("close CastlePanel\nwait 1");
    EXPECT_FALSE(Mgr()->IsPanelActive("CastlePanel"));
    EXPECT_EQ(step(), -1) << "the VIP step closes with the track";
    Run("tap " + button + "\nwait 2");
    EXPECT_TRUE(Mgr()->IsPanelActive("CastlePanel")) << "the top bar's buttons answer";
}

TEST_F(CastleScenarioTest, GoldGainedCountsForCastleOnlyAndAnUndoDoesNot) {
    Keep({1002, 1005});
    game::PlayerData save = Save();
    game::RecordOf(save.CastleData).Configs = {Task(PieceType::Coin, 0, {100, 300, 600}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    game::CastleData& fruit = game::RecordOf(save.FruitData);
    fruit.Code = "1005_1";
    fruit.IsStart = false;
    fruit.Configs = {Task(PieceType::Coin, 0, {300}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    game::Interface* hud = game::Interface::getInstance();
    // Taken after the start pop-ups are closed, so that coins counted during the start do not
    // disturb the sum. The two gains below differ, apart from the amount, only in the third
    // argument, which marks an undo: 150 is counted and 40 is not.
    const int before = Castle().Configs[0].Count;
    hud->ChangeGold(150, true, false, false, true);
    hud->ChangeGold(40, true, true, false, true);
    EXPECT_EQ(Castle().Configs[0].Count, before + 150) << "the undo's gold is not earned";
    EXPECT_EQ(game::RecordOf(game::Player().FruitData).Configs[0].Count, 0) << "with both running only Castle counts";
}

// A merge a player makes on the board counts for the merge task, and only while Castle runs.
TEST_F(CastleScenarioTest, AMergeOnTheBoardCountsForTheMergeTask) {
    Keep({1002});
    game::PlayerData save = Save();
    game::RecordOf(save.CastleData).Configs = {Task(PieceType::Coin, 0, {300}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    // Clears the two cells first, because the prepared save may already have pieces there. A
    // second piece on the same Index would leave it open which one the drag picks up and which one
    // the search below finds.
    std::erase_if(save.PieceDataList, [](const game::PieceData& p) { return p.Index == 55 || p.Index == 56; });
    for (const int cell : {55, 56}) {
        game::PieceData piece;
        piece.Index = cell;
        piece.ItemId = kMergeable;
        save.PieceDataList.push_back(piece);
    }
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    Run("open CheckerboardPanel\nwait 1.5\ndrag cell 55 cell 56\nwait 1");
    // The dragged piece lands on cell 56, so the result is looked for there and not in cell 55.
    const auto merged = std::find_if(game::Player().PieceDataList.begin(), game::Player().PieceDataList.end(),
                                     [](const game::PieceData& p) { return p.Index == 56; });
    ASSERT_NE(merged, game::Player().PieceDataList.end());
    EXPECT_EQ(merged->ItemId, kMergeable + 1) << "the pair merged on the board";
    EXPECT_EQ(Castle().Configs[1].Count, 1) << "one merge, counted once";
}

TEST_F(CastleScenarioTest, ClosingTheCastleStartPanelLetsTheCakeStartPanelShow) {
    Keep({1002, 1032});
    game::PlayerData save = Save();
    game::RecordOf(save.CastleData).IsStart = true;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("CastleStartPanel"));
    // Save leaves Configs empty, so the four tasks can only come from the deal at the start: the
    // order task, two currencies and the merge task.
    EXPECT_EQ(Castle().Configs.size(), 4u) << "the first start deals";
    Panel<game::CastleStartPanel>("CastleStartPanel")->OnClickedCloseBtn();
    EXPECT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("CakeStartPanel"); }, 5));
}

TEST_F(CastleScenarioTest, ADailyResetWithAClaimableStepOpensTheMainPanelElseItDealsAndShowsTheNewTasks) {
    Keep({1002});
    game::PlayerData save = Save();
    game::RecordOf(save.CastleData).Configs = {Task(PieceType::Coin, 300, {300}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    CloseStartPopUps();
    const game::CastleRow& row = game::CastleRow::Castle();
    // 300 of 300 coins is a step not yet claimed, and a new deal would throw it away. The reset
    // therefore opens the track and leaves the old set alone. The set here has two tasks and a
    // dealt one has four, so the size alone shows whether a deal took place.
    game::CastleEvent::RefreshDataInit(row, true);
    ASSERT_TRUE(WaitForPanel("CastlePanel", 5)) << "the unclaimed coin step comes first";
    EXPECT_EQ(Castle().Configs.size(), 2u) << "the old set stays until its claim";
    Mgr()->CloseGuidePanel();
    // The claim panel lies over the track, so it is closed first. It is open only if the track has
    // got as far as showing it, hence the check before each close.
    for (const std::string name : {"CastleCompletePanel", "CastlePanel"})
        if (Mgr()->IsPanelActive(name)) Mgr()->GetPanel(name)->OnClickedCloseBtn();
    RunFor(2);
    EXPECT_FALSE(Mgr()->bulletBoxes().Contains("CastleRefreshPanel")) << "the main panel's close hands the queue on";
    Castle().Configs = {Task(PieceType::Coin, 0, {300}), Task(PieceType::CastleMerge, 0, {100}, {0})};
    game::CastleEvent::RefreshDataInit(row, true);
    EXPECT_EQ(Castle().Configs.size(), 4u) << "nothing to claim: dealt at once";
    EXPECT_TRUE(WaitForPanel("CastleRefreshPanel", 5)) << "shown at the player's next step";
}

// Serves Castle as already over before each test, so a test only has to write its save and boot to
// arrive at the end of the event.
class CastleEndScenarioTest : public CastleScenarioTest {
protected:
    void SetUp() override {
        CastleScenarioTest::SetUp();
        Keep({1002});
        ServeEndedActivity(1002);
    }
};

TEST_F(CastleEndScenarioTest, TheEndPreviewsVipThenPaysTheReachedRowsOnceAndAKillBeforeOffersItAgain) {
    game::PlayerData save = Save();
    const auto& rows = game::CastleEvent::Track();
    ASSERT_GE(rows.size(), 5u);
    // Points for rows 0 to 4, five rows in all, which is why the track must have at least five and
    // why five entries stand in Normal after the payout.
    game::RecordOf(save.CastleData).Count = game::PassTrack::Sum(rows, 4);
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("CastleRewardPanel"));
    auto* panel = Panel<game::CastleRewardPanel>("CastleRewardPanel");
    EXPECT_TRUE(game::NodeLookup::IsShown(panel->ViewBuyBtn)) << "a non-VIP player first sees the VIP preview";
    EXPECT_FALSE(game::NodeLookup::IsShown(panel->ViewCollectBtn));
    EXPECT_TRUE(Castle().IsEnd);

    Restart();
    ASSERT_TRUE(WaitForPanel("CastleRewardPanel")) << "a kill before collecting offers the end again";
    // The restart has thrown away the old engine and its nodes, so the earlier pointer must not be
    // used; the panel is looked up again.
    panel = Panel<game::CastleRewardPanel>("CastleRewardPanel");
    panel->OnClickedCloseBtn();
    EXPECT_TRUE(game::NodeLookup::IsShown(panel->Confirm)) << "closing the preview asks first";
    panel->OnClickedGiveUpBtn();
    ASSERT_TRUE(game::NodeLookup::IsShown(panel->ViewCollectBtn));
    const auto diamonds = std::find_if(panel->List.begin(), panel->List.end(),
                                       [](const game::CommodityItem& i) { return i.Type == game::CommodityType::Diamond; });
    ASSERT_NE(diamonds, panel->List.end());
    EXPECT_EQ(diamonds->Count, 10) << "two reached rows of 5 diamonds show one card of 10";
    // Read just before collecting, so only the payout can change it. Two calls in a row stand for
    // a double tap: the second comes before any frame has run and must add nothing.
    const int before = game::Player().Diamond;
    panel->OnClickedCollectBtn();
    panel->OnClickedCollectBtn();
    RunFor(3);
    EXPECT_EQ(game::Player().Diamond, before + 10) << "paid once";
    EXPECT_FALSE(Castle().IsEnd);
    EXPECT_EQ(Castle().Normal.size(), 5u) << "the paid rows are recorded";

    Restart();
    RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30);
    // That a panel stays away can only be shown by waiting, so the game gets ten seconds in the
    // main scene in which it could still offer the end.
    RunFor(10);
    EXPECT_FALSE(Mgr()->IsPanelActive("CastleRewardPanel")) << "a paid end is not offered again";
    EXPECT_EQ(game::Player().Diamond, before + 10);
}

}  // namespace
