#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "core/Activity.h"
#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/TableTextSource.h"
#include "core/data/ArchaeologyData.h"
#include "core/data/PlayerData.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyPanel.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "support/BoardScenarioTest.h"
#include "ui/CanvasMgr.h"

namespace {

using game::ArchaeologyData;
using game::ArchaeologyPanel;
using game::ArchaeologyRules;
using game::PieceData;

constexpr int kActivity = Id(game::Activity::Archaeology);
constexpr int kRuby = 2235;  // 35 points: the first two milestones at once

// The local server runs only the dig-down event, its shipped edition "1041_2".
class ArchaeologyScenarioTest : public testing_support::BoardScenarioTest {
protected:
    static ArchaeologyData& Dig() { return game::RecordOf(game::Player().ArchaeologyData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static ArchaeologyPanel* Board() { return dynamic_cast<ArchaeologyPanel*>(Mgr()->GetPanel(ArchaeologyPanel::kPanel)); }
    static const PieceData* Saved(int cell) {
        const auto& list = Dig().List;
        const auto found = std::find_if(list.begin(), list.end(), [cell](const PieceData& p) { return p.Index == cell; });
        return found == list.end() ? nullptr : &*found;
    }
    // Opens the board from the HUD button, as a player does, and closes its guide. A new player's
    // start pop-up comes back over the button until its own button, which opens the board, is pressed.
    void OpenFromButton() {
        Run("close *\nwait 1");
        const std::string button = EventButtonPath(kActivity);
        ASSERT_FALSE(button.empty()) << "the event's button shows for a level 7 player";
        if (game::BasePanel* start = Mgr()->IsPanelActive("ArchaeologyStartPanel") ? Mgr()->GetPanel("ArchaeologyStartPanel") : nullptr)
            Run("tap " + ScriptPath(start->node()->Find("bg/StartBtn")) + "\nwait 1");
        else
            Run("tap " + button + "\nwait 1");
        ASSERT_TRUE(Mgr()->IsPanelActive(ArchaeologyPanel::kPanel)) << "the HUD button opens the board";
        Mgr()->CloseGuidePanel();
    }
    void TapCell(int cell) {
        Run("tap cell " + std::to_string(cell) + "\nwait 0.3");
        Mgr()->CloseGuidePanel();
    }
};

TEST_F(ArchaeologyScenarioTest, ANewPlayerFindsTheBoardSeededAndDigsFromTheHudButton) {
    KeepActivities({kActivity});
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    save.ArchaeologyData = std::make_shared<ArchaeologyData>();  // a player who never saw the event
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return !Dig().IsStart; }, 40)) << "the top bar starts the event";
    EXPECT_EQ(Dig().Code, "1041_2");
    EXPECT_EQ(Dig().PickType, 1) << "the first switch offers the welfare ladder";
    // Rows 1 to 8 of the shipped rows: one cell of row 7 starts empty.
    EXPECT_EQ(Dig().List.size(), 47u);
    ASSERT_NE(Saved(0), nullptr);
    EXPECT_EQ(Saved(0)->ItemId, 100) << "row 1 column 1";
    ASSERT_NE(Saved(47), nullptr);
    EXPECT_EQ(Saved(47)->SavaTool, (std::vector<int>{8, 6, 3, 0})) << "row 8 column 6: a locked brick";
    EXPECT_EQ(Saved(47)->Status, game::PieceState::Boxed);

    OpenFromButton();
    EXPECT_FALSE(Dig().IsGuide) << "the board's first guide ran";
    ASSERT_EQ(Saved(6)->ItemId, ArchaeologyRules::kBrick);
    const int tiers = ArchaeologyRules::Tiers(*Saved(6));
    ASSERT_EQ(tiers, 2);
    TapCell(6);  // selects
    TapCell(6);  // digs
    Run("wait 1.5");
    EXPECT_EQ(Dig().Count, 2) << "a dig spends a shovel";
    ASSERT_NE(Board()->Board().Pieces().Find(6), nullptr);
    EXPECT_EQ(ArchaeologyRules::Hits(Board()->Board().Pieces().Find(6)->Data), 1);
    // The board is full now: the dig is refused and spends nothing until a cell is free.
    TapCell(6);
    Run("wait 1.5");
    EXPECT_EQ(Dig().Count, 2);
    ASSERT_NE(Board()->Board().Pieces().Find(38), nullptr) << "the tier's goods took the free cell";
    const int gold = game::Player().Gold;
    TapCell(0);
    TapCell(0);  // row 1's coin, collected
    EXPECT_GT(game::Player().Gold, gold);
    TapCell(6);
    TapCell(6);
    Run("wait 1.5");
    EXPECT_EQ(Dig().Count, 1);
    EXPECT_EQ(Board()->Board().Pieces().Find(6) == nullptr || Board()->Board().Pieces().Find(6)->Data.ItemId != 170, true)
        << "the two-tier brick is gone";

    const std::string close = ScriptPath(Board()->node()->Find("bg/CloseBtn"));
    Run("tap " + close + "\nwait 1");
    EXPECT_FALSE(Mgr()->IsPanelActive(ArchaeologyPanel::kPanel)) << "its close button closes it";
    game::PlayerData saved = testing_support::GameTest::Saved();
    EXPECT_EQ(game::RecordOf(saved.ArchaeologyData).Count, 1) << "closing saved the board";
}

TEST_F(ArchaeologyScenarioTest, AGemFromTheBoardPaysItsMilestonesThroughToTheRewardPanel) {
    KeepActivities({kActivity});
    game::GameDataMgr tables;
    ASSERT_TRUE(tables.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    auto dig = std::make_shared<ArchaeologyData>();
    dig->Code = "1041_2";
    dig->IsStart = false;
    dig->IsGuide = false;
    ArchaeologyRules::UpdateArchaeologyData(*dig, game::ArchaeologyConfigs::Shipped(), tables);
    PieceData ruby;
    ruby.Index = 38;  // the empty cell of row 7
    ruby.ItemId = kRuby;
    dig->List.push_back(ruby);
    save.ArchaeologyData = dig;
    PutSave(save.ToString());
    Boot();
    ASSERT_TRUE(RunUntil([] { return Mgr() && engine::Scenes::activeIndex() == 1; }, 40));
    OpenFromButton();
    const int gold = game::Player().Gold;
    TapCell(38);
    TapCell(38);
    EXPECT_EQ(Dig().ProgressCount, 35);
    // The gem flies to the track; each of the two milestones it passed shows its reward panel.
    for (int milestone = 0; milestone < 2; ++milestone) {
        ASSERT_TRUE(RunUntil([] { return Mgr()->IsPanelActive("GetPiecePanel"); }, 5)) << milestone;
        Mgr()->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
        Run("wait 0.5");
    }
    EXPECT_EQ(game::Player().Gold - gold, 50) << "the first milestone's gold, once";
    EXPECT_EQ(Board()->Level, 2);
    EXPECT_FALSE(Mgr()->IsPanelActive("GetPiecePanel"));
}

}  // namespace
