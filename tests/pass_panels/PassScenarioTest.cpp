/*
 * Plays the Cake pass by taps in the whole game, started from a prepared save, and checks what was
 * stored afterwards. The script parts build on each other: the walk must end before the claims,
 * the free claim and the VIP purchase come before the VIP claim, and the later pack and go-button
 * parts use the board left open behind the pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "events/pass_boards/engine/CakeConfigs.h"
#include "engine/ClipPlayer.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "roadplayer/StartingSave.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"

namespace pass_panels_test {
namespace {

// Taps name a node by its full path in the canvas, so this prefix has to match the panel's node
// tree.
constexpr const char* kPass = "GameCanvas/panelParent/CakePassPanel/bg/";

// The local server runs Cake; the save is two rows further than the pass last showed.
class PassScenarioTest : public testing_support::GameTest {};

TEST_F(PassScenarioTest, TheCakeBoardsPassWalksTwoRowsAndPaysRowOneFreeAndVipOnce) {
    game::PlayerData save = testing_support::PlayerAtLevelSeven();
    // Past every event's tutorial: the queue now reaches the guides that used to wait behind it.
    roadplayer::SeeEveryEventTutorial(save);
    game::CakeData& cake = game::RecordOf(save.CakeData);
    cake.Code = "1032_1";
    cake.IsStart = false;
    cake.IsGuide = false;
    cake.IsPopWelfare = false;
    cake.Old = 10;  // row 1
    cake.New = 45;  // row 3
    ASSERT_TRUE(StartInTown(save));
    // Read once the town is up and before the first claim, so the later difference holds just the
    // row's rewards.
    const int diamonds = game::Player().Diamond;
    const std::string item1 = std::string(kPass) + "Scroll/Content/Items/Item1/";
    // The last wait covers the opening and two steps of the walk.
    Run("open CakePanel\nwait 1\ntap GameCanvas/BottomPanelParent/CakePanel/bg/PassBtn\nwait 2.5");
    const auto* pass = dynamic_cast<game::PassPanel*>(game::CanvasMgr::getInstance()->GetPanel("CakePassPanel"));
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->Last, 3);
    // Row 1 was already shown, so the clip has played on rows 2 and 3 and on no other of the first
    // five.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pass->Row(i)->Ani->currentClip() == "TreasuremapPassItem", i == 2 || i == 3) << "row " << i;
    // Btn2 of row 1 opens with the VIP pass, so Buy1Btn is tapped first and given time for its
    // answer.
    Run("tap " + item1 + "Bg1/Btn1\nwait 1\ntap " + kPass + "Buy1Btn\nwait 1.5\ntap " + item1 +
        "Bg2/Btn2\nwait 1.5\ntap " + kPass + "CloseBtn\nwait 1");
    const game::PlayerData saved = Saved();
    ASSERT_TRUE(saved.CakeData);
    EXPECT_EQ(saved.CakeData->Old, 45);
    EXPECT_TRUE(saved.CakeData->IsVip);
    EXPECT_FALSE(saved.CakeData->IsSuperVip);
    // Row 1 free is code 1 and row 1 VIP is 101; each stands once.
    EXPECT_EQ(saved.CakeData->Get, (std::vector<int>{1, 101}));
    const auto& row = game::CakeConfigs::Shipped().Pass.at(1);
    int paid = 0;
    for (const auto* list : {&row.Vip0, &row.Vip1})
        for (const auto& good : *list) paid += good.Type == game::CommodityType::Diamond ? good.Count : 0;
    EXPECT_EQ(saved.Diamond, diamonds + paid) << "both cells of row 1 paid their diamonds once";
    for (const auto* list : {&row.Vip0, &row.Vip1})
        for (const auto& good : *list) {
            // Pieces from the pass go to the main chest, not to Cake's own.
            if (good.Type != game::CommodityType::Piece) continue;
            EXPECT_NE(std::find(saved.ChestData.begin(), saved.ChestData.end(), good.ItemId), saved.ChestData.end())
                << good.ItemId;
        }

    // Pack 4 keeps its cake-chain goods for the board.
    const size_t chest = saved.CakeData->Chest.size();
    Run("open CakePickPanel\nwait 0.5\ntap GameCanvas/panelParent/CakePickPanel/bg/Buy4Btn\nwait 1.5");
    // Pack 4 holds the goods of all the packs, so the sum runs over every Pick row. Each unit
    // takes one chest entry: a good of Count 3 adds 3.
    size_t own = 0;
    for (const auto& pack : game::CakeConfigs::Shipped().Pick)
        for (const auto& good : pack.Items)
            if (game::PassEvents::IsOwnKind(*game::PassEvents::Find(1032), good, game::CanvasMgr::getInstance()->GetGameDataMgr()))
                own += static_cast<size_t>(good.Count);
    EXPECT_EQ(Saved().CakeData->Chest.size(), chest + own);

    // The go button leaves the pass and the board for the main board.
    Run("tap GameCanvas/BottomPanelParent/CakePanel/bg/PassBtn\n"
        "wait 1\ntap " + std::string(kPass) + "StartBtn\nwait 1.5");
    const game::CanvasMgr& mgr = *game::CanvasMgr::getInstance();
    // Both panels have to be gone: closing the pass alone would leave the player on the Cake
    // board.
    EXPECT_FALSE(mgr.IsPanelActive("CakePassPanel"));
    EXPECT_FALSE(mgr.IsPanelActive("CakePanel"));
    EXPECT_TRUE(mgr.IsCheckerboardPanelStatus());
}

}  // namespace
}  // namespace pass_panels_test
