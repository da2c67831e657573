/*
 * Plays a whole first duel through the game's own panels: a prepared save starts the town, taps on
 * node paths work the push button, the guide and the columns, and the solver picks each push. The
 * fixture's helpers look their panel up afresh on each call, so the loop notices when the duel
 * closes. The outcome is then checked both in the panels that open and in the save.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "core/data/PushingData.h"
#include "core/data/UserOperateData.h"
#include "engine/Random.h"
#include "events/pushing/PushingPanel.h"
#include "events/pushing/PushingPointPanel.h"
#include "pushing/PushingSolver.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

using game::PushingPanel;

constexpr const char* kPushBtn = "GameCanvas/Interface/Bottom/PushBtn";
constexpr const char* kGrid = "GameCanvas/panelParent/PushingPanel/bg/OneContent/One";
constexpr const char* kGuideButton = "GameCanvas/TopPanelParent/GuidePanel/Button";

class PushingScenarioTest : public testing_support::GameTest {
protected:
    // -1 stands for no canvas manager, no guide panel and a hidden one alike, so waiting for a
    // step just goes on.
    static int GuideStep() {
        const game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        const game::GuidePanel* guide = mgr ? mgr->GetGuidePanel() : nullptr;
        return guide && guide->node()->activeInHierarchy() ? guide->Index : -1;
    }
    // Null once the panel is no longer active, which the test takes as the end of the duel; ask
    // again after each Run instead of keeping the pointer.
    static PushingPanel* Duel() {
        game::CanvasMgr* mgr = game::CanvasMgr::getInstance();
        return mgr && mgr->IsPanelActive(PushingPanel::kPanel) ? dynamic_cast<PushingPanel*>(mgr->GetPanel(PushingPanel::kPanel)) : nullptr;
    }
};

// A new player's push button opens the first duel straight away, with the first push's guide;
// winning it leaves the ladder, Pushing level 1 and one energy more in the save.
TEST_F(PushingScenarioTest, ThePushButtonOpensTheFirstDuelAndItsWinPaysOneEnergy) {
    game::PlayerData player = testing_support::PlayerAtLevelSeven();
    game::RecordOf(player.PushingData) = game::PushingData{};
    player.IsOldPlayer = false;
    auto& flags = game::RecordOf(player.OperateData);
    // Raised beforehand so that the check of push1 in the save can pass only if the game has
    // lowered it.
    flags.push1 = true;
    flags.push2 = true;
    ASSERT_TRUE(StartInTown(player));
    // Read after the start, so the final comparison counts only what is gained from here on.
    const int energy = game::Player().Energy;
    Run(std::string("tap ") + kPushBtn + "\nwait 1");
    ASSERT_NE(Duel(), nullptr) << "the button opens the duel while its guide is due";
    ASSERT_TRUE(RunUntil([] { return GuideStep() == 170; }, 15)) << "the first push's guide";
    EXPECT_FALSE(game::Player().PushingData->IsGuide);
    for (int moves = 0; moves < 40 && Duel(); ++moves) {
        if (GuideStep() == 171) Run(std::string("tap ") + kGuideButton + "\nwait 0.3");
        // The wait also ends when the duel closes, hence the second look before Duel() is used.
        ASSERT_TRUE(RunUntil([] { return !Duel() || Duel()->IsPlayerTurn(); }, 15));
        if (!Duel()) break;
        const auto column = testing_support::WinningPush(Duel()->game());
        ASSERT_TRUE(column.has_value());
        // The column number completes the node's name: column 2 taps One2.
        Run("tap " + std::string(kGrid) + std::to_string(*column) + "\nwait 0.2");
    }
    ASSERT_TRUE(RunUntil([] { return game::CanvasMgr::getInstance()->IsPanelActive(game::PushingPointPanel::kPanel); }, 15));
    ASSERT_TRUE(RunUntil([] { return game::CanvasMgr::getInstance()->IsPanelActive("GetPiecePanel"); }, 5)) << "the win's energy shows";
    Run("close GetPiecePanel\nwait 0.5");
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.PushingData->Level, 1);
    EXPECT_FALSE(saved.PushingData->IsGuide);
    EXPECT_FALSE(saved.OperateData->push1);
    EXPECT_EQ(saved.Energy, energy + 1);
}

}  // namespace
