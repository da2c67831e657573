/*
 * Plays the line board inside a running game: a test shapes a save, boots the town with it, then
 * acts through tap and wait scripts or direct panel calls. The save is edited before StartInTown,
 * and later reads and writes go to the live player record. Results are checked in that record, in
 * the panels held by the canvas manager, and in the record Saved() gives back. Taps address nodes
 * by path, so a node must be active in its hierarchy at that moment, and the waits between steps
 * leave time for animations to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/MagicData.h"
#include "core/data/PieceData.h"
#include "core/data/PlayerData.h"
#include "core/data/UserOperateData.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "events/magic/MagicItem.h"
#include "events/magic/MagicPanel.h"
#include "events/magic/MagicTaskItem.h"
#include "support/GameTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"
#include "ui/GuidePanel.h"
#include "ui/NodeLookup.h"

namespace {

// Index into the 25 entries of Items, counted from 0.
constexpr int kCell = 3;
constexpr int kAsked = 1016;  // clothing6, TaskCoin 30
constexpr int kAskedCoins = 30;
constexpr int kPieceCell = 24;

// The shipped schedule with only the line board running; a level-7 player whose first board is
// drawn and still covered, and a piece of cell 3's item on the main board.
class MagicScenarioTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        KeepActivities({1024});
    }
    // The piece in slot 24 ends up as the save's sole piece of kAsked, so the state passed in
    // decides whether cell 3 is ready: Normal readies it, Bubble does not.
    static game::PlayerData Save(game::PieceState state) {
        game::PlayerData save = testing_support::PlayerAtLevelSeven();
        game::MagicData& magic = game::RecordOf(save.MagicData);
        magic.IsStart = false;
        // Off, so that the board's own guide steps stay out of the way; the tests of those steps
        // turn it on before the town starts.
        magic.IsGuide = false;
        // Filler for the 25 cells; the next lines overwrite 12 and 3. Cell 0 keeps 1213 and is
        // expected not to be ready beside a ready cell 3.
        magic.Items = std::vector<int>(25, 1213);
        magic.Items[12] = 1018;
        magic.Items[kCell] = kAsked;
        game::UserOperateData& operate = game::RecordOf(save.OperateData);
        // While this flag is true the first ready cell raises a guide step, which would cover the
        // board in tests that tap it.
        operate.magic1 = false;
        operate.magic2 = false;
        // Both conditions matter. A second piece of kAsked would survive the hand-in and break the
        // check that none is left, and a piece already at slot 24 would share its index with the
        // one added below.
        save.PieceDataList.erase(std::remove_if(save.PieceDataList.begin(), save.PieceDataList.end(),
                                                [](const game::PieceData& p) { return p.ItemId == kAsked || p.Index == kPieceCell; }),
                                 save.PieceDataList.end());
        game::PieceData piece;
        piece.Index = kPieceCell;
        piece.ItemId = kAsked;
        piece.Status = state;
        save.PieceDataList.push_back(piece);
        return save;
    }
    // A reference into the live record, so a write such as Magic().Level = 3 changes the game's
    // own state.
    static game::MagicData& Magic() { return game::RecordOf(game::Player().MagicData); }
    static game::CanvasMgr* Mgr() { return game::CanvasMgr::getInstance(); }
    static game::MagicPanel* Board() { return dynamic_cast<game::MagicPanel*>(Mgr()->GetPanel("MagicPanel")); }
    // Cuts off whatever stands before GameCanvas: "Canvas/GameCanvas/Btn" becomes
    // "GameCanvas/Btn". A null node gives an empty path. A path that is not empty has to contain
    // GameCanvas, or substr throws.
    static std::string PathOf(const engine::Node* n) {
        const std::string path = n ? n->Path() : std::string();
        return path.empty() ? path : path.substr(path.find("GameCanvas"));
    }
    // Returns false without running a script when the node is null or hidden, so an ASSERT_TRUE
    // around it stops the test at the step that failed. The empty path is tested first, which
    // keeps a null node from being dereferenced.
    bool Tap(const engine::Node* n, double wait) {
        const std::string path = PathOf(n);
        if (path.empty() || !n->activeInHierarchy()) return false;
        Run("tap " + path + "\nwait " + std::to_string(wait));
        return true;
    }
    // A failed ASSERT in here returns from this helper alone; the calling test goes on to its next
    // line.
    void Start(const game::PlayerData& save) {
        ASSERT_TRUE(StartInTown(save));
        const std::string button = EventButtonPath(1024);
        ASSERT_FALSE(button.empty()) << "the board's button shows on the shipped schedule";
        Run("tap " + button + "\nwait 1.5");
        ASSERT_TRUE(Mgr()->IsPanelActive("MagicPanel"));
    }
};

TEST_F(MagicScenarioTest, FromTheHudButtonTheBoardOpensAndAReadyCellIsHandedInAndPaid) {
    Start(Save(game::PieceState::Normal));
    const int gold = game::Player().Gold;
    game::MagicPanel* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Tap(board->Btn, 2.5)) << "the covered board's unlock button";
    // IsEvent is true while the board is covered: the unlock tap clears it, and the start of a new
    // round sets it again.
    EXPECT_FALSE(Magic().IsEvent);
    game::MagicItem* cell = board->Cell(kCell);
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->IsReady()) << "a Normal piece of the item lies on the board";
    EXPECT_FALSE(board->Cell(0)->IsReady());
    ASSERT_TRUE(Tap(cell->Raycast ? cell->Raycast->node() : nullptr, 1));
    ASSERT_TRUE(Mgr()->IsPanelActive("MagicRewardPanel"));
    const engine::Node* reward = Mgr()->GetPanel("MagicRewardPanel")->node();
    for (const char* text : {"bg/Btn/BtnText", "bg/Gray/GrayText"})
        EXPECT_EQ(reward->Find(text)->GetComponent<engine::Text>()->text(), "Hand in") << text << ", not the rating prompt's";
    ASSERT_TRUE(Tap(reward->Find("bg/Btn"), 2));
    EXPECT_FALSE(Mgr()->IsPanelActive("MagicRewardPanel"));

    // Checked on the saved record rather than the live one, so the completed cell, the coins and
    // the removed piece must all have been written out.
    const game::PlayerData saved = Saved();
    EXPECT_EQ(saved.MagicData->Complete, std::vector<int>{kCell});
    EXPECT_EQ(saved.Gold, gold + kAskedCoins);
    EXPECT_TRUE(std::none_of(saved.PieceDataList.begin(), saved.PieceDataList.end(),
                             [](const game::PieceData& p) { return p.ItemId == kAsked; }))
        << "the piece was handed in";
    EXPECT_FALSE(cell->IsReady());
    ASSERT_TRUE(Tap(board->node()->Find("bg/CloseBtn"), 1));
    EXPECT_FALSE(Mgr()->IsPanelActive("MagicPanel"));
    Run("open CheckerboardPanel\nwait 1.5");
    const game::MagicTaskItem* card = game::MagicTaskItem::Find();
    ASSERT_NE(card, nullptr);
    // One completed cell out of 25. A card without its text compares as an empty string and fails
    // here instead of dereferencing null.
    EXPECT_EQ(card->ProgressText ? card->ProgressText->text() : std::string(), "1/25");
}

// The first ready cell's step is the Racing round's step too: it lifts the cell and speaks of the
// board, and the Racing round's row keeps its own words.
TEST_F(MagicScenarioTest, TheFirstReadyCellsStepLiftsTheCellWithTheBoardsOwnText) {
    game::PlayerData save = Save(game::PieceState::Normal);
    game::RecordOf(save.OperateData).magic1 = true;
    // The board starts uncovered, so the cell can be lifted without an unlock tap first.
    game::RecordOf(save.MagicData).IsEvent = false;
    Start(save);
    const game::GuidePanel* guide = Mgr()->GetGuidePanel();
    ASSERT_TRUE(guide && guide->node()->activeInHierarchy());
    EXPECT_EQ(guide->Index, 109);
    ASSERT_NE(guide->Data, nullptr);
    EXPECT_EQ(guide->Data->UpTransfrom.get(), Board()->Cell(kCell)->node());
    EXPECT_EQ(guide->TalkText->text(), Mgr()->LanguageText(10903));
    // The bubble shows text 10903 while the shared row 109 still holds 10901, so the board's
    // wording must not be written into the table.
    EXPECT_EQ(Mgr()->GuideData.List[109].LanguageId, 10901);
    EXPECT_FALSE(game::RecordOf(game::Player().OperateData).magic1) << "shown once";
}

// The board's own steps wait for it: the first for its opening to end, the cell step for the
// curtains to open and the items to land, as there is no cell to tap under them; both speak
// under the panel, clear of its title, countdown and cells.
TEST_F(MagicScenarioTest, TheBoardsStepsWaitForItsOpeningAndItsCellsAndSpeakUnderThePanel) {
    game::PlayerData save = Save(game::PieceState::Normal);
    game::RecordOf(save.MagicData).IsGuide = true;
    ASSERT_TRUE(StartInTown(save));
    const std::string button = EventButtonPath(1024);
    ASSERT_FALSE(button.empty());
    const game::GuidePanel* guide = nullptr;
    // Fetches the guide afresh at each call and stores it in the outer pointer, which the bubble
    // measurements below read. The value -1 means that no step is showing.
    const auto step = [&guide] {
        guide = Mgr()->GetGuidePanel();
        return guide && guide->node()->activeInHierarchy() ? guide->Index : -1;
    };
    // Two frames instead of a wait, to look while the panel is still opening.
    Run("tap " + button + "\nframes 2");
    ASSERT_TRUE(Mgr()->IsPanelActive("MagicPanel"));
    EXPECT_EQ(step(), -1) << "the panel is still opening";
    Run("wait 1");
    ASSERT_EQ(step(), 116);
    const engine::Node* bg = Board()->node()->Find("bg");
    ASSERT_TRUE(bg && guide->Talk && guide->TalkBg);
    // Centre plus half the height in world units: a centre at -600, a height of 200 and a scale of
    // 0.5 put the top at -550. The panel's bottom edge is worked out the same way with a minus.
    const float bubbleTop = guide->Talk->position().y + guide->TalkBg->node()->sizeDelta().y / 2 * guide->TalkBg->node()->lossyScale().y;
    EXPECT_LT(bubbleTop, bg->position().y - bg->sizeDelta().y / 2 * bg->lossyScale().y) << "under the title, countdown and board";

    ASSERT_TRUE(Tap(guide->Button->node(), 0.5));
    EXPECT_EQ(step(), -1) << "no cell step over the curtains";
    // The flag has to outlast the first step; it drops when step 117 shows.
    EXPECT_TRUE(Magic().IsGuide) << "the cell step is still to come";
    ASSERT_TRUE(Tap(Board()->Btn, 0.5));
    EXPECT_EQ(step(), -1) << "the items are still flying in";
    Run("wait 2.5");
    ASSERT_EQ(step(), 117);
    EXPECT_FALSE(Magic().IsGuide);
    const float cellStepTop = guide->Talk->position().y + guide->TalkBg->node()->sizeDelta().y / 2 * guide->TalkBg->node()->lossyScale().y;
    EXPECT_FLOAT_EQ(cellStepTop, bubbleTop);
}

// The start panel's step speaks under the panel: its bubble leaves the title and the close in view.
TEST_F(MagicScenarioTest, TheStartPanelsStepSpeaksUnderThePanel) {
    game::PlayerData save = Save(game::PieceState::Normal);
    game::RecordOf(save.MagicData).IsGuide = true;
    ASSERT_TRUE(StartInTown(save));
    Run("open MagicStartPanel\nwait 1.5");
    const game::GuidePanel* guide = Mgr()->GetGuidePanel();
    ASSERT_TRUE(guide && guide->node()->activeInHierarchy() && guide->Talk && guide->TalkBg);
    const game::BasePanel* start = Mgr()->GetPanel("MagicStartPanel");
    const engine::Node* bg = start ? start->node()->Find("bg") : nullptr;
    ASSERT_NE(bg, nullptr);
    const float bubbleTop = guide->Talk->position().y + guide->TalkBg->node()->sizeDelta().y / 2 * guide->TalkBg->node()->lossyScale().y;
    const float panelBottom = bg->position().y - bg->sizeDelta().y / 2 * bg->lossyScale().y;
    EXPECT_LT(bubbleTop, panelBottom);
}

TEST_F(MagicScenarioTest, ABubbledPieceReadiesNoCellAndAHandInWithoutAPiecePaysNothing) {
    Start(Save(game::PieceState::Bubble));
    game::MagicPanel* board = Board();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(Tap(board->Btn, 2.5));
    EXPECT_FALSE(board->Cell(kCell)->IsReady());
    const int gold = game::Player().Gold;
    // Opened by a direct call, so the hand-in button can be pressed although the cell is not
    // ready.
    board->ShowRewardPanel(kCell, false);
    RunFor(1);
    ASSERT_TRUE(Mgr()->IsPanelActive("MagicRewardPanel"));
    ASSERT_TRUE(Tap(Mgr()->GetPanel("MagicRewardPanel")->node()->Find("bg/Btn"), 1));
    EXPECT_TRUE(Magic().Complete.empty()) << "no Normal piece to take: the cell stays open";
    EXPECT_EQ(game::Player().Gold, gold);
}

TEST_F(MagicScenarioTest, AFullBoardStartsTheNextRoundOnOpeningAndTheThirdClosesThePanel) {
    game::PlayerData save = Save(game::PieceState::Normal);
    game::MagicData& magic = game::RecordOf(save.MagicData);
    for (int c = 0; c < 25; ++c) magic.Complete.push_back(c);
    // Cleared here, so finding it true after the opening shows that a new round was set up.
    magic.IsEvent = false;
    Start(save);
    EXPECT_EQ(Magic().Level, 1);
    EXPECT_TRUE(Magic().Complete.empty());
    EXPECT_TRUE(Magic().IsEvent);
    EXPECT_EQ(Magic().Items.size(), 25u);
    EXPECT_TRUE(game::NodeLookup::IsShown(Board()->Btn));
    // Level went to 1 after one full board, so 3 stands for three finished rounds. The panels are
    // closed first to make the next call a fresh opening.
    Magic().Level = 3;
    Run("close *");
    Mgr()->ShowMagicPanel();
    RunFor(1);
    EXPECT_FALSE(Mgr()->IsPanelActive("MagicPanel")) << "three rounds played: the board closes at once";
}

}  // namespace
