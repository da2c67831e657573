#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/data/PushingData.h"
#include "core/data/UserOperateData.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Random.h"
#include "engine/Text.h"
#include "events/pushing/PushItem.h"
#include "events/pushing/PushingModule.h"
#include "events/pushing/PushingPanel.h"
#include "events/pushing/PushingPointPanel.h"
#include "pushing/PushingSolver.h"
#include "support/PanelCanvasTest.h"
#include "ui/GuideConfigs.h"
#include "ui/NodeLookup.h"
#include "ui/RewardFlights.h"

namespace {

using game::PushingPanel;
using game::PushingPointPanel;
using game::PushingRules;

constexpr const char* kGrid = "GameCanvas/panelParent/PushingPanel/bg/OneContent/One";

// The game canvas with the duel's wiring, its tutorial seen.
class PushingPanelsTest : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override {
        PanelCanvasTest::SetUp();
        StageEventPanels();
        game::PushingModule::Connect(*mgr_);
        Data().IsGuide = false;
        auto& flags = game::RecordOf(Player().OperateData);
        flags.push1 = false;
        flags.push2 = false;
    }
    static game::PushingData& Data() { return game::RecordOf(Player().PushingData); }
    PushingPanel* Duel() const { return Active(PushingPanel::kPanel) ? dynamic_cast<PushingPanel*>(mgr_->GetPanel(PushingPanel::kPanel)) : nullptr; }
    bool Toasted(const std::string& text) const {
        const engine::Node* canvas = mgr_->node();
        for (int i = 0; i < canvas->childCount(); ++i) {
            const engine::Node* label = canvas->GetChild(i)->activeSelf() ? canvas->GetChild(i)->Find("text") : nullptr;
            const auto* shown = label ? label->GetComponent<engine::Text>() : nullptr;
            if (shown && shown->text() == text) return true;
        }
        return false;
    }
    // Plays the open duel with winning pushes until it ends, first tapping a refused column
    // where there is one; false when a move was missing.
    bool PlayToTheEnd() {
        for (int moves = 0; moves < 40; ++moves) {
            if (!RunUntil([&] { return !Duel() || Duel()->IsPlayerTurn(); }, 1200)) return false;
            PushingPanel* duel = Duel();
            if (!duel) return true;
            for (int k = 0; k < duel->game().CountX; ++k) {
                if (PushingRules::IsLegal(duel->game(), k) || duel->game().Complete[0][static_cast<size_t>(k)]) continue;
                const game::PushCard held = duel->game().Piece;
                Tap(kGrid + std::to_string(k));
                RunFrames(30);
                EXPECT_TRUE(duel->IsPlayerTurn()) << "a refused push keeps the move";
                EXPECT_EQ(duel->game().Piece.Type, held.Type) << "a refused push moves nothing";
                ++refused_;
                break;
            }
            const auto column = testing_support::WinningPush(duel->game());
            if (!column) return false;
            Tap(kGrid + std::to_string(*column));
        }
        return false;
    }
    int refused_ = 0;
};

// A refused push only shakes the held card: the move stays with the player and nothing moves.
// A won duel records the level and pays its energy in one saved step at its end; the ladder
// only shows it, and opening the ladder again never pays.
TEST_F(PushingPanelsTest, AWinIsPaidAndSavedAtItsEndAndTheLadderOnlyShowsIt) {
    engine::Random::InitState(9);
    const int energy = Player().Energy;
    mgr_->ShowPushingPanel();
    ASSERT_TRUE(RunUntil([&] { return Duel() && Duel()->IsPlayerTurn(); }, 1200));
    ASSERT_TRUE(PlayToTheEnd());
    EXPECT_GT(refused_, 0) << "the draw of this seed meets a refused push";
    ASSERT_TRUE(RunUntil([&] { return Active(PushingPointPanel::kPanel); }, 600));
    EXPECT_EQ(Data().Level, 1);
    EXPECT_EQ(Player().Energy, energy + 1);
    const auto stored = StoredPlayer();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->PushingData->Level, 1) << "the win is saved before the ladder shows it";
    EXPECT_EQ(stored->Energy, energy + 1);
    ASSERT_TRUE(RunUntil([&] { return Active("GetPiecePanel"); }, 600)) << "the ladder shows the win's energy";
    mgr_->GetPanel("GetPiecePanel")->OnClickedCloseBtn();
    mgr_->GetPanel(PushingPointPanel::kPanel)->OnClickedCloseBtn();
    RunFrames(30);
    mgr_->ShowPushingPointPanel(false);
    RunFor(2);
    EXPECT_FALSE(Active("GetPiecePanel"));
    EXPECT_EQ(Player().Energy, energy + 1) << "reopening the ladder pays nothing";
}

// From level 6 the robot moves too: its hand pushes into its grid and the move comes back to
// the player whenever the held card is theirs; closing mid-game leaves no mask up.
// The robot draws one of 25 heads at every duel: each is a picture, never a placeholder.
TEST_F(PushingPanelsTest, EveryHeadTheRobotDrawsHasAPicture) {
    engine::Random::InitState(11);
    mgr_->ShowPushingPanel();
    ASSERT_TRUE(RunUntil([&] { return Duel() != nullptr; }, 600));
    std::set<std::string> missing;
    for (int duel = 0; duel < 60; ++duel) {
        Duel()->Init({});
        const auto* head = Duel()->node()->Find("bg/Two/TwoHead")->GetComponent<engine::Image>();
        if (!std::filesystem::exists(std::filesystem::path(MG_ASSET_DIR) / (head->sprite() + ".svg"))) missing.insert(head->sprite());
    }
    EXPECT_TRUE(missing.empty()) << ::testing::PrintToString(missing);
}

TEST_F(PushingPanelsTest, TheRobotTakesItsTurnsAndTheMoveComesBack) {
    engine::Random::InitState(4);
    Data().Level = 6;
    mgr_->ShowPushingPanel();
    ASSERT_TRUE(RunUntil([&] { return Duel() && (Duel()->IsPlayerTurn() || Duel()->game().Piece.Sort == PushingRules::kRobot); }, 1200));
    int robotPushes = 0;
    int playerTurns = 0;
    for (int step = 0; step < 12 && Duel(); ++step) {
        const std::vector<game::PushCard> robotGrid = Duel()->game().List[1];
        if (!RunUntil([&] { return !Duel() || Duel()->IsPlayerTurn(); }, 1200)) break;
        if (!Duel()) break;
        for (size_t i = 0; i < robotGrid.size(); ++i)
            if (robotGrid[i].Type != Duel()->game().List[1][i].Type || robotGrid[i].FaceUp != Duel()->game().List[1][i].FaceUp) {
                ++robotPushes;
                break;
            }
        ++playerTurns;
        int legal = -1;
        for (int k = 0; k < Duel()->game().CountX && legal < 0; ++k)
            if (PushingRules::IsLegal(Duel()->game(), k)) legal = k;
        if (legal < 0) break;
        Tap(kGrid + std::to_string(legal));
    }
    EXPECT_GT(playerTurns, 1);
    EXPECT_GT(robotPushes, 0) << "the robot pushed in between";
    if (PushingPanel* duel = Duel()) duel->OnClickedCloseBtn();
    RunFrames(30);
    EXPECT_FALSE(Active(PushingPanel::kPanel));
    EXPECT_EQ(Data().Level, 6) << "an abandoned game changes nothing";
}

// The ladder's rows: passed below the level, the current one with its play button, locked
// above; a player below the gate is told the gate's level instead of a game.
TEST_F(PushingPanelsTest, TheLadderShowsRowStatesAndGatesTheNextGame) {
    Data().Level = 5;
    Player().Level = 3;
    mgr_->ShowPushingPointPanel(false);
    RunFrames(30);
    auto* ladder = dynamic_cast<PushingPointPanel*>(mgr_->GetPanel(PushingPointPanel::kPanel));
    ASSERT_NE(ladder, nullptr);
    ASSERT_EQ(ladder->Content->childCount(), PushingPointPanel::kRows);
    for (int i = 0; i < PushingPointPanel::kRows; ++i) {
        engine::Node* row = ladder->Content->GetChild(i);
        EXPECT_EQ(game::NodeLookup::IsShown(row->Find("complete")), i < 5) << i;
        EXPECT_EQ(game::NodeLookup::IsShown(row->Find("btn")), i == 5) << i;
        EXPECT_EQ(game::NodeLookup::IsShown(row->Find("lock")), i > 5) << i;
        EXPECT_EQ(row->Find("point")->GetComponent<engine::Text>()->text(), std::to_string(i + 1));
    }
    Tap("GameCanvas/panelParent/PushingPointPanel/bg/Scroll/Content/Item5/btn");
    RunFrames(5);
    EXPECT_TRUE(Toasted("Reach level 4 to play this duel."));
    EXPECT_FALSE(Active(PushingPanel::kPanel));
    Player().Level = 4;
    ladder->OnClickedItemBtn();
    RunFrames(5);
    EXPECT_TRUE(Active(PushingPanel::kPanel));
}

}  // namespace
