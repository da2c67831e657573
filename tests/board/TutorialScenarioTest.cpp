#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "roadplayer/StartingSave.h"
#include "app/ScriptRunner.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PlayerData.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "support/GameTest.h"
#include "ui/CanvasMgr.h"
#include "ui/GuidePanel.h"

namespace {

constexpr const char* kBoard = "GameCanvas/BottomPanelParent/CheckerboardPanel/";

game::UserOperateData& Flags() { return game::RecordOf(game::PlayerDataManager::playerData().OperateData); }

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

    struct Cell {
        int index;
        int itemId;
        game::PieceState status = game::PieceState::Normal;
    };
    // A save past the first board with only the flags that `keep` sets again, then the board.
    void StartOnBoard(const std::vector<Cell>& cells, const std::function<void(game::PlayerData&)>& keep) {
        game::PlayerData save;
        roadplayer::ClearOperateFlags(save);
        game::RecordOf(save.MissionData).MissionId = 6002;
        game::RecordOf(save.TaskData).List = {0};
        game::RecordOf(save.TaskData).Complete = {0};
        for (const Cell& c : cells) {
            game::PieceData piece;
            piece.Index = c.index;
            piece.ItemId = c.itemId;
            piece.Status = c.status;
            save.PieceDataList.push_back(piece);
        }
        keep(save);
        const auto file = dir_ / "start.json";
        std::ofstream(file) << save.ToString();
        puts_ = {{"save_player_data", file.string()}};
        Boot();
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
        RunFor(0.5);
        Run("open CheckerboardPanel\nwait 1.5\n");
    }
    // The runner's path of the first active node named `name` under `root`.
    static std::string PathOf(const engine::Node& root, const std::string& name, const std::string& at) {
        for (const auto& child : root.children()) {
            if (!child->activeInHierarchy()) continue;
            const std::string path = at + "/" + child->name();
            if (child->name() == name) return path;
            if (std::string found = PathOf(*child, name, path); !found.empty()) return found;
        }
        return {};
    }
    std::string BoardPath(const std::string& name) const {
        const game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
        return board ? PathOf(*board->node(), name, std::string(kBoard).substr(0, std::string(kBoard).size() - 1)) : std::string();
    }
    // A drag that moves the piece of `from` to the empty cell `to`: the board takes moves.
    void ExpectTheBoardTakesADrag(int from, int to) {
        const game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
        ASSERT_TRUE(board);
        ASSERT_TRUE(board->Pieces.Find(from));
        ASSERT_FALSE(board->Pieces.Find(to));
        Run("drag cell " + std::to_string(from) + " cell " + std::to_string(to) + "\nwait 1\n");
        EXPECT_FALSE(board->Pieces.Find(from)) << "the piece left cell " << from;
        EXPECT_TRUE(board->Pieces.Find(to)) << "the piece reached cell " << to;
    }
};

// A new game from the play button's step to the end of the first merges, played as a player
// would: a tap on the lifted play button, the overlay's button, then the two drags it shows.
TEST_F(TutorialScenarioTest, TheFirstBoardWalksFromStepZeroThroughTheFirstMerges) {
    // Without plots the opening story is soon over once its hidden-object scene is found
    // through; its end shows step 0.
    PutSave(R"({"SettingData": {"Plot": false}})");
    Boot();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::activeIndex() == 1; }, 30));
    game::CanvasMgr* mgr = Mgr();
    ASSERT_TRUE(mgr);
    ASSERT_TRUE(RunUntil([this] { return testing_support::StoryOver() && Step() == 0; }, 40));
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

    // The first tool: its step ends with the first tap on the tool.
    Run("drag cell 30 cell 31\nwait 1\n");
    ASSERT_EQ(Step(), 4);
    Run("tap cell 31\nwait 0.3\ntap cell 31\nwait 1\n");
    EXPECT_EQ(Step(), -1);
    EXPECT_FALSE(flags.firstTool);

    // The first box: its first tap points at the chest, whose button ends the step.
    Run("drag cell 37 cell 38\nwait 1\n");
    ASSERT_EQ(Step(), 10);
    ASSERT_FALSE(game::PlayerDataManager::playerData().ChestData.empty()) << "the chest holds the first rewards";
    Run("tap cell 38\nwait 0.3\ntap cell 38\nwait 1\n");
    ASSERT_EQ(Step(), 11);
    EXPECT_FALSE(flags.firstBox);
    Run("tap " + BoardPath("Chest") + "/ChestBtn\nwait 1\n");
    EXPECT_NE(Step(), 11);
    Mgr()->CloseGuidePanel();  // whatever the chest's item asks for next
    ASSERT_FALSE(board->Pieces.Find(0));
    Run("drag cell 38 cell 0\nwait 1\n");
    EXPECT_TRUE(board->Pieces.Find(0)) << "the board takes moves again";
}

// The first tool's step points at the tool wherever the player dropped the pair, and a tap on
// the tool gets through its dimmed screen and ends the step.
TEST_F(TutorialScenarioTest, TheFirstToolsStepPointsAtTheToolWhicheverWayThePairWasDragged) {
    struct Case {
        int from, to;
    };
    for (const Case c : {Case{29, 31}, Case{31, 29}}) {
        SCOPED_TRACE("drag cell " + std::to_string(c.from) + " cell " + std::to_string(c.to));
        StartOnBoard({{29, 1002}, {31, 1002}, {40, 1011}},
                     [](game::PlayerData& save) { game::RecordOf(save.OperateData).firstTool = true; });
        Run("drag cell " + std::to_string(c.from) + " cell " + std::to_string(c.to) + "\nwait 1\n");
        ASSERT_EQ(Step(), 4);
        const game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
        const game::Piece* tool = board->Pieces.Find(c.to);
        ASSERT_TRUE(tool);
        ASSERT_EQ(tool->Data.ItemId, 1003);
        const engine::Vec3 finger = Mgr()->GuideData.List[4].FingerPosition;
        const engine::Vec3 at = board->node()->InverseTransformPoint(tool->node()->position());
        EXPECT_NEAR(finger.x, at.x, 1) << "the finger is on the tool";
        EXPECT_NEAR(finger.y, at.y, 1);
        const std::string cell = "tap cell " + std::to_string(c.to);
        Run(cell + "\nwait 0.3\n" + cell + "\nwait 1\n");
        EXPECT_EQ(Step(), -1) << "the tap on the tool ends the step";
        ExpectTheBoardTakesADrag(40, 41);
        TearDown();
        SetUp();
    }
}

// The strip's mission step lifts the button it points at; pressing it leads on, and the board
// is not left refusing moves.
TEST_F(TutorialScenarioTest, WithGoldForAMissionStepSixLeadsToTheMissionAndTheBoardStillTakesADrag) {
    StartOnBoard({{40, 1011}}, [](game::PlayerData& save) {
        save.Gold = 500;
        game::RecordOf(save.OperateData).firstMission = true;
    });
    ASSERT_TRUE(RunUntil([this] { return Step() == 6; }, 3));
    EXPECT_FALSE(Flags().firstMission);
    const game::GuideItemConfigs& row = Mgr()->GuideData.List[6];
    EXPECT_TRUE(row.IsUp && row.IsFinger && row.IsTalk);
    const std::string missionBtn = BoardPath("MissionBtn");
    ASSERT_FALSE(missionBtn.empty());
    EXPECT_TRUE(app::ScriptRunner::Resolve(missionBtn)->GetComponent<engine::Canvas>()) << "the mission button is lifted";
    const engine::Node* press = Mgr()->GetGuidePanel()->FingerCir;
    ASSERT_TRUE(press);
    EXPECT_TRUE(engine::Canvas::RectContainsScreenPoint(*app::ScriptRunner::Resolve(missionBtn), press->position().xy()))
        << "the finger presses the mission button, not the card under it";

    Run("tap " + missionBtn + "\nwait 1\n");
    EXPECT_EQ(Step(), -1);
    Run("tap GameCanvas/panelParent/MissionPanel/Bg/CloseBtn\nwait 1\n");
    ExpectTheBoardTakesADrag(40, 41);
}

// The mission step starts by itself only on a board the player has in front of them: under a
// panel, another feature's step or the wipe it waits, keeping its flag, and it starts once the
// board is theirs again.
TEST_F(TutorialScenarioTest, StepSixWaitsForTheBoardToBeUncovered) {
    struct Case {
        const char* name;
        std::function<void()> cover;
        std::function<void()> uncover;
    };
    const std::vector<Case> cases{
        {"a pop-up over the board", [this] { Run("open SignPanel\nwait 0.5\n"); }, [this] { Run("close *\n"); }},
        {"another step up", [this] { Run("open GuidePanel 22\n"); }, [this] { Mgr()->CloseGuidePanel(); }},
        {"the wipe crossing the screen", [this] { Mgr()->BehindWipe(game::CheckerboardType::Normal, [] {}); },
         [this] { ASSERT_TRUE(RunUntil([this] { return !game::GuidePanel::WipeRunning(*Mgr()); }, 3)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartOnBoard({{40, 1011}}, [](game::PlayerData& save) { save.Gold = 500; });
        ASSERT_EQ(Step(), -1);
        c.cover();
        Flags().firstMission = true;
        for (int frame = 0; frame < 40 && (game::GuidePanel::WipeRunning(*Mgr()) || frame < 20); ++frame) {
            RunFor(1.0 / 30);
            const game::GuidePanel* guide = Mgr()->GetGuidePanel();
            ASSERT_FALSE(guide && guide->node()->activeInHierarchy() && guide->Index == 6) << "step 6 under the cover";
        }
        EXPECT_TRUE(Flags().firstMission) << "the flag is kept for when the board is free";
        c.uncover();
        EXPECT_TRUE(RunUntil([this] { return Step() == 6; }, 3)) << "step 6 starts on the uncovered board";
        EXPECT_FALSE(Flags().firstMission);
        TearDown();
        SetUp();
    }
}

// The first tap on the first box ends its step and points at the chest; the chest's own
// button ends that step, and the board goes on taking moves.
TEST_F(TutorialScenarioTest, ATapOnTheFirstBoxShowsTheChestStepAndTheBoardStaysUsable) {
    StartOnBoard({{24, 1004}, {40, 1011}}, [](game::PlayerData& save) {
        save.ChestData = {1021};
        game::RecordOf(save.OperateData).firstBox = true;
    });
    Run("tap cell 24\nwait 0.3\ntap cell 24\nwait 1\n");
    ASSERT_EQ(Step(), 11);
    EXPECT_FALSE(Flags().firstBox);
    const std::string chest = BoardPath("Chest");
    ASSERT_FALSE(chest.empty());
    EXPECT_EQ(Mgr()->GuideData.List[11].UpTransfrom.get(), app::ScriptRunner::Resolve(chest));
    ASSERT_TRUE(Mgr()->GetGuidePanel()->FingerCir);
    EXPECT_TRUE(engine::Canvas::RectContainsScreenPoint(*app::ScriptRunner::Resolve(chest),
                                                        Mgr()->GetGuidePanel()->FingerCir->position().xy()))
        << "the finger presses the chest, not the board under it";

    Run("tap " + chest + "/ChestBtn\nwait 1\n");
    EXPECT_EQ(Step(), -1);
    EXPECT_TRUE(game::PlayerDataManager::playerData().ChestData.empty());
    ExpectTheBoardTakesADrag(40, 41);

    Run("tap cell 24\nwait 0.3\ntap cell 24\nwait 1\n");
    EXPECT_EQ(Step(), -1) << "after the flag, a tap on the first box shows nothing";
}

// The first box from the chest walks the player through selecting, unlocking and opening it
// for free; after it the video button is offered on cheap timers.
TEST_F(TutorialScenarioTest, TheFirstBoxFromTheChestRunsItsStepsAndThenOffersTheVideo) {
    StartOnBoard({{50, 1301, game::PieceState::Unlock}}, [](game::PlayerData& save) {
        save.ChestData = {132};
        auto& flags = game::RecordOf(save.OperateData);
        flags.secondClickChest = flags.firstClick132 = flags.firstClickUnlock = flags.firstClickSpeed = true;
    });
    Run("tap " + BoardPath("Chest") + "/ChestBtn\nwait 1\n");
    ASSERT_EQ(Step(), 12);
    const game::CheckerboardPanel* board = game::CheckerboardPanel::Find();
    int cell = -1;
    for (const int c : board->Pieces.Keys())
        if (board->Pieces.Find(c)->Data.ItemId == 132) cell = c;
    ASSERT_GE(cell, 0);
    EXPECT_EQ(board->Pieces.Find(cell)->Data.Status, game::PieceState::Unlock) << "the first box is a chest to open";

    Run("tap cell " + std::to_string(cell) + "\nwait 0.5\n");
    ASSERT_EQ(Step(), 13);
    EXPECT_FALSE(Flags().firstClick132);
    const std::string bar = std::string(kBoard) + "bg/BtnParent/";
    EXPECT_EQ(Mgr()->GuideData.List[13].UpTransfrom.get(), app::ScriptRunner::Resolve(bar + "UnlockBtn"));

    Run("tap " + bar + "UnlockBtn\nwait 0.5\n");
    ASSERT_EQ(Step(), 14);
    EXPECT_FALSE(Flags().firstClickUnlock);
    EXPECT_EQ(board->Pieces.Find(cell)->Data.Status, game::PieceState::Burial);
    EXPECT_EQ(Mgr()->GuideData.List[14].UpTransfrom.get(), app::ScriptRunner::Resolve(bar + "SpeedBtn"));

    const int diamonds = game::PlayerDataManager::playerData().Diamond;
    Run("tap " + bar + "SpeedBtn\nwait 0.5\n");
    EXPECT_EQ(Step(), -1);
    EXPECT_FALSE(Flags().firstClickSpeed);
    EXPECT_EQ(board->Pieces.Find(cell)->Data.Status, game::PieceState::Normal);
    EXPECT_EQ(game::PlayerDataManager::playerData().Diamond, diamonds) << "the first box opens for free";

    Run("tap cell 50\nwait 0.3\ntap " + bar + "UnlockBtn\nwait 0.5\n");
    EXPECT_EQ(Step(), -1);
    EXPECT_TRUE(app::ScriptRunner::Resolve(bar + "VideoBtn")->activeInHierarchy()) << "a timer of 5 diamonds offers the video";
}

}  // namespace
