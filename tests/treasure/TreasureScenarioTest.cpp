/*
 * Boots the real game against the local server with only activity 1008 kept, then plays it through
 * scripted taps and simulated time. A save is stored before the boot because the boot is what
 * loads it, and the live record and panel are looked up afterwards for the checks. One scenario
 * goes from the start pop-up through running out of hammers to the reward of level 0. The other
 * serves the event as already ended, restarts the game twice and checks that closing the board
 * pays the open levels a single time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/data/TreasureData.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "events/treasure/TreasureConfigs.h"
#include "events/treasure/TreasureEvent.h"
#include "events/treasure/TreasurePanel.h"
#include "events/treasure/TreasureRules.h"
#include "game/Game.h"
#include "support/BoardScenarioTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

using game::TreasureData;

// The local server runs only the Treasure event, its shipped edition "1008_2" with the prize
// 120 x 2.
class TreasureScenarioTest : public testing_support::BoardScenarioTest {
protected:
    // Looked up again at every call, so it still reaches the current record after a Reboot has
    // loaded the save anew; a reference kept across a Reboot would not.
    static TreasureData& Treasure() { return game::RecordOf(game::Player().TreasureData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    // The cast gives null while no TreasurePanel exists, and callers use the result unchecked, so
    // wait for the board before calling this.
    static game::TreasurePanel* Board() { return dynamic_cast<game::TreasurePanel*>(Mgr()->GetPanel("TreasurePanel")); }
    // The short wait makes a run of calls land as quick taps, which the clearing loop relies on.
    void Chisel(int cell) { Run("tap " + ScriptPath(Board()->Ice(cell)) + "\nwait 0.2"); }
};

TEST_F(TreasureScenarioTest, ANewPlayerChiselsFromTheStartPopUpRunsOutAndPlaysLevelZeroFromTheHudButtonToItsReward) {
    KeepActivities({1008});
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    save.TreasureData = std::make_shared<TreasureData>();  // a player who never saw the event
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("TreasurePanel")) << "the start pop-up opens the board";
    EXPECT_EQ(Treasure().Code, "1008_2");
    EXPECT_FALSE(Treasure().IsStart);
    EXPECT_EQ(Treasure().Level, 0);
    EXPECT_EQ(Treasure().Count, 1);
    const auto& layouts = game::TreasureRules::Layouts(0);
    // A copy on purpose: it is compared with the record again after the board was closed and
    // reopened, and a reference would then be compared with itself.
    const std::vector<int> layout = Treasure().PutList;
    EXPECT_NE(std::find(layouts.begin(), layouts.end(), layout), layouts.end()) << "one of level 0's layouts";
    ASSERT_TRUE(Mgr()->GuidePanelStatus());
    EXPECT_EQ(Mgr()->GetGuidePanel()->Index, 49);

    const game::TreasureItemsConfigs* row = game::TreasureEvent::Row(0);
    ASSERT_NE(row, nullptr);
    std::vector<int> cells;  // every gem's cells, gem by gem
    // Entry i of the layout places gem i of the row, so both lists are walked by the same index.
    // The flattened cells are exactly the tiles that hide gems, and breaking all of them finishes
    // the level without a blow on an empty tile.
    for (size_t i = 0; i < layout.size(); ++i)
        for (const int c : game::TreasureRules::CellsOf(layout[i], row->List[i].X, row->List[i].Y, row->GridCount))
            cells.push_back(c);
    // A new player owns one hammer, so this blow takes the count from 1 to 0 and sets up the
    // empty-handed tap that follows.
    Chisel(cells[0]);
    EXPECT_EQ(Treasure().Count, 0) << "the first blow spends the hammer";
    EXPECT_EQ(Treasure().KnockedList, std::vector<int>{cells[0]});
    ASSERT_TRUE(Mgr()->GuidePanelStatus());
    EXPECT_EQ(Mgr()->GetGuidePanel()->Index, 50);
    Mgr()->CloseGuidePanel();
    RunFor(1);
    // With no hammer left the tap must open the pack and leave the tile whole; that it stayed
    // whole is checked after the board is reopened.
    Chisel(cells[1]);
    RunFor(0.5);
    EXPECT_TRUE(Mgr()->IsPanelActive("TreasurePackPanel")) << "no hammer: the pack";
    Mgr()->GetPanel("TreasurePackPanel")->OnClickedCloseBtn();
    Board()->OnClickedCloseBtn();
    RunFor(1);
    EXPECT_FALSE(Mgr()->IsPanelActive("TreasurePanel"));

    const std::string button = EventButtonPath(Id(game::Activity::Treasure));
    ASSERT_FALSE(button.empty()) << "the event's button shows for a level 7 player";
    Run("close *");  // the start's other pop-ups
    Run("tap " + button + "\nwait 1");
    ASSERT_TRUE(Mgr()->IsPanelActive("TreasurePanel")) << "the HUD button opens the board";
    EXPECT_EQ(Treasure().PutList, layout) << "the layout stays";
    EXPECT_FALSE(Board()->Ice(cells[0])->activeSelf()) << "the broken tile stays broken";
    EXPECT_TRUE(Board()->Ice(cells[1])->activeSelf());

    // One tile is already broken, so for n cells the loop below needs n - 1 hammers and one is to
    // spare.
    Treasure().Count = static_cast<int>(cells.size());  // as the orders would pay them
    // Quick taps: a hammer still striking must not take the tap meant for the tile beside it.
    for (size_t k = 1; k < cells.size(); ++k) Chisel(cells[k]);
    ASSERT_TRUE(RunUntil([] { return Treasure().Level == 1; }, 10)) << "every gem found: the next level";
    EXPECT_TRUE(Treasure().KnockedList.empty());
    RunFor(6);
    // The slots count from 1 and the levels from 0: slot 1 pays level 0, which is why the claimed
    // list ends up holding 0.
    const engine::Node* claim = Board()->node()->Find("bg/bottom/reward1/btn");
    ASSERT_TRUE(claim && claim->activeSelf()) << "slot 1 shows its claim";
    // Read just before the claim, so the check of 20 more does not depend on what the save held or
    // earlier steps paid.
    const int diamonds = game::Player().Diamond;
    Run("tap " + ScriptPath(claim) + "\nwait 1");
    EXPECT_TRUE(Mgr()->IsPanelActive("GetPiecePanel"));
    EXPECT_EQ(game::Player().Diamond, diamonds + 20);
    EXPECT_EQ(Treasure().GetList, std::vector<int>{0});
}

class TreasureEndScenarioTest : public TreasureScenarioTest {
protected:
    // The base set-up comes first and the ended activity is served before a test boots the game,
    // so the first start already meets the event in its ended state.
    void SetUp() override {
        TreasureScenarioTest::SetUp();
        KeepActivities({1008});
        ServeEndedActivity(1008);
    }
};

TEST_F(TreasureEndScenarioTest, AfterTheEndTheBoardsClosePaysEveryUnclaimedLevelOnceAlsoAfterAKillBeforeIt) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    // A reference into the save, so the fields set through it must be written before ToString
    // turns the save into text.
    TreasureData& record = game::RecordOf(save.TreasureData);
    record.Code = "1008_2";
    record.IsStart = false;
    record.IsGuide = false;
    // Levels 0 and 1 are done and neither has been claimed, so two prizes are waiting.
    record.Level = 2;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(WaitForPanel("TreasurePanel")) << "the end pop-up opens the board";
    const int diamonds = game::Player().Diamond;
    // Restarting with the board still open stands for the kill; the end must be offered again
    // because nothing was claimed yet.
    Reboot();
    ASSERT_TRUE(WaitForPanel("TreasurePanel")) << "a kill before the close offers the end again";
    EXPECT_EQ(game::Player().Diamond, diamonds) << "nothing was paid before the close";
    // The chest list holds one entry per piece, so the prize 120 x 2 shows as two more entries of
    // 120.
    const auto pieces = [] { return std::count(game::Player().ChestData.begin(), game::Player().ChestData.end(), 120); };
    const auto before = pieces();
    Board()->OnClickedCloseBtn();
    RunFor(3);
    EXPECT_EQ(game::Player().Diamond, diamonds + 20) << "level 0";
    EXPECT_EQ(pieces(), before + 2) << "level 1 pays the server's prize";
    EXPECT_EQ(Treasure().GetList, (std::vector<int>{0, 1}));
    EXPECT_FALSE(Treasure().IsEnd);

    Reboot();
    // The pop-up's absence proves something only once the start is over, so this waits for scene 1
    // and then ten seconds more, time in which a wrongly repeated offer would appear.
    RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30);
    RunFor(10);
    EXPECT_FALSE(Mgr()->IsPanelActive("TreasurePanel")) << "a paid end is not offered again";
    EXPECT_EQ(game::Player().Diamond, diamonds + 20);
}

}  // namespace
