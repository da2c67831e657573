#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/ScriptRunner.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

class TutorialScenarioTest : public testing_support::GameTest {
protected:
    game::CanvasMgr* Mgr() const {
        engine::Node* canvas = app::ScriptRunner::Resolve("GameCanvas");
        return canvas ? canvas->GetComponent<game::CanvasMgr>() : nullptr;
    }
    int Step() const {
        const game::CanvasMgr* mgr = Mgr();
        return mgr && mgr->GuidePanelStatus() ? mgr->GetGuidePanel()->Index : -1;
    }
    void Run(const std::string& steps) {
        std::ostringstream out;
        app::ScriptRunner runner(host_->loop(), out);
        std::istringstream script(steps);
        const auto outcome = runner.Run(script);
        ASSERT_TRUE(outcome.ok) << outcome.message << "\n" << out.str();
    }
    bool Sent(const std::string& code) const { return ReadDataFile("analytics.log").find(code) != std::string::npos; }
};

// A new game from the play button's step to the end of the first merges, played as a player
// would: a tap on the lifted play button, the overlay's button, then the two drags it shows.
TEST_F(TutorialScenarioTest, TheFirstBoardWalksFromStepZeroThroughTheFirstMerges) {
    // Without plots the opening story is soon over; its end shows step 0.
    PutSave(R"({"SettingData": {"Plot": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    game::CanvasMgr* mgr = Mgr();
    ASSERT_TRUE(mgr);
    ASSERT_TRUE(RunUntil([this] { return Step() == 0; }, 30));
    RunFor(0.5);
    engine::Node* play = app::ScriptRunner::Resolve("GameCanvas/Interface/Bottom/PlayBtn");
    ASSERT_TRUE(play);

    Run("tap GameCanvas/Interface/Bottom/PlayBtn\nwait 1.5\n");
    EXPECT_EQ(Step(), 1);
    EXPECT_TRUE(Sent("2002"));
    auto& flags = game::RecordOf(game::PlayerDataManager::playerData().OperateData);
    EXPECT_FALSE(flags.firstCanvas);
    EXPECT_FALSE(play->GetComponent<engine::Canvas>()) << "step 0 no longer lifts the play button";

    Run("tap GameCanvas/TopPanelParent/GuidePanel/Button\nwait 0.5\n");
    ASSERT_EQ(Step(), 2);
    EXPECT_FALSE(flags.firstCheckerboard);
    const game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
    ASSERT_TRUE(board);
    const engine::Vec3 cell22 = mgr->GetGuidePanel()->node()->InverseTransformPoint(board->GetPiecePosition(22));
    EXPECT_NEAR(mgr->GuideData.List[2].StartFingerPosition.x, cell22.x, 1e-3);
    EXPECT_NEAR(mgr->GuideData.List[2].StartFingerPosition.y, cell22.y, 1e-3);

    Run("drag cell 22 cell 29\nwait 1\n");
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(flags.firstMerge);
    Run("drag cell 29 cell 30\nwait 1\n");
    EXPECT_EQ(Step(), -1);
    EXPECT_FALSE(flags.firstMerge);
    EXPECT_TRUE(Sent("2003"));
    const game::Piece* made = board->Pieces.Find(30);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->Data.ItemId, 1002);
}

}  // namespace
