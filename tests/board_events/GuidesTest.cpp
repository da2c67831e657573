/*
 * Opens event boards with chosen pieces and checks which guide step appears, where it points and
 * which flags it clears. Opening a board may start a guide by itself, while FourGuideInit and
 * PieceGuide start one directly. The guide code writes positions and sizes into the rows of the
 * manager's guide table, and the tests read them back from there. Progress lives in the player's
 * operate flags, so a test first clears the flags of the steps that should count as done.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "OfferFixture.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "events/board_events/EventBoardGuides.h"
#include "ui/GuidePanel.h"

namespace board_events_test {
namespace {

using game::BoardEventRow;
using game::EventBoardGuides;
using game::PieceState;

class GuidesTest : public OfferFixture {
protected:
    // The step on show; -1 when the overlay is hidden.
    int Step() const {
        const auto* guide = mgr_->node()->GetComponentInChildren<game::GuidePanel>(true);
        return guide && guide->node()->activeInHierarchy() ? guide->Index : -1;
    }
    // This is the live table row, so positions computed for a step can be read only after that
    // step has been shown. An index outside the table throws.
    const game::GuideItemConfigs& Row(int step) const { return mgr_->GuideData.List.at(static_cast<size_t>(step)); }
    // A flag is true while its step is still to come and turns false when the step shows.
    static game::UserOperateData& Flags() { return game::RecordOf(game::Player().OperateData); }
};

TEST_F(GuidesTest, TheFirstOpeningShowsTheFirstStepAfterTheMaskAndTheRankingStepOnlyLater) {
    game::Player().AliceData->RankTime = now_ + 86400;
    Open(BoardEventRow::Alice(), {{10, 1910}});
    RunFor(1.2);
    EXPECT_EQ(Step(), -1) << "the mask holds the board first";
    // The step is absent after 1.2 seconds and present after 1.4, so the wait ends between the
    // two.
    RunFor(0.2);
    EXPECT_EQ(Step(), 182);
    EXPECT_EQ(Row(182).Size, (engine::Vec2{224, 300}));
    EXPECT_FALSE(Flags().alice2);
    EXPECT_TRUE(Flags().alice3) << "no ranking step at the first guide's opening";
    EXPECT_TRUE(mgr_->bulletBoxes().Contains("AlicePanel"));
    mgr_->CloseGuidePanel();
    // A second Init stands for the next opening. The first guide's flag is already down, so the
    // ranking step gets its turn.
    board_->Init(std::any());
    RunFor(1.4);
    EXPECT_EQ(Step(), 183);
    EXPECT_FALSE(Flags().alice3);
}

TEST_F(GuidesTest, TheWizardDragRunsFromTheFirstNormalBrickToCellFortySix) {
    struct Case {
        int brick;
        std::vector<Cell> cells;
        engine::Vec2 size;
    };
    // Cells 4 and 46 share column 4; then the brick itself stands on cell 46.
    const Case cases[] = {
        {4, {{4, 100004, PieceState::Normal}, {20, 100004, PieceState::Normal}, {46, 100001, PieceState::Normal}}, {100, 700}},
        {46, {{46, 100004, PieceState::Normal}, {20, 100004, PieceState::Normal}}, {100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.brick);
        // The flags outlive a pass and the guide clears firstClickChest, so both are set again for
        // each case.
        Flags().wizard2 = false;
        Flags().firstClickChest = true;
        Open(BoardEventRow::Wizard(), c.cells);
        EventBoardGuides::Of(*board_)->FourGuideInit();
        ASSERT_EQ(Step(), 210);
        const game::GuideItemConfigs& row = Row(210);
        EXPECT_EQ(row.StartFingerPosition, board_->PanelPosition(c.brick));
        EXPECT_EQ(row.FinishFingerPosition, board_->PanelPosition(46));
        EXPECT_EQ(row.Size, c.size);
        EXPECT_FALSE(Flags().firstClickChest);
        mgr_->CloseGuidePanel();
    }
}

TEST_F(GuidesTest, ThePressStepPointsAtTheFirstTeapotInTheBoardsOrder) {
    Flags().alice2 = false;
    Open(BoardEventRow::Alice(), {{20, 1900}, {5, 1900}});
    EventBoardGuides::Of(*board_)->FourGuideInit();
    ASSERT_EQ(Step(), 186);
    // Cell 20 was laid before cell 5 and is chosen although its index is higher.
    const engine::Vec3 p = board_->PanelPosition(20);
    EXPECT_EQ(Row(186).Position, (engine::Vec2{p.x, p.y}));
    EXPECT_EQ(Row(186).FingerPosition, (engine::Vec3{p.x, p.y - 40, 0}));
    EXPECT_EQ(Row(186).Size, (engine::Vec2{100, 100}));
}

TEST_F(GuidesTest, TheSecondAliceItemShowsItsOwnStepAndLeavesTheFirstsFlag) {
    Flags().alice2 = false;
    Open(BoardEventRow::Alice(), {{12, 1960, PieceState::Normal}});
    EXPECT_EQ(Step(), 189);
    EXPECT_FALSE(Flags().alice5);
    EXPECT_TRUE(Flags().alice4);
}

TEST_F(GuidesTest, WithoutANormalBrickTheWizardDragClosesTheOverlay) {
    Flags().wizard2 = false;
    Open(BoardEventRow::Wizard(), {{46, 100001, PieceState::Normal}});
    // Another step is put on show first, so the -1 below means the overlay was closed, not that it
    // never opened.
    mgr_->ShowGuidePanel(209);
    EventBoardGuides::Of(*board_)->FourGuideInit();
    EXPECT_EQ(Step(), -1);
}

TEST_F(GuidesTest, EasterHatsTalkBelowThemAndAboveThemInTheBottomRows) {
    Flags().easter2 = false;
    Open(BoardEventRow::Easter(), {{48, 100122, PieceState::Normal}});
    EXPECT_EQ(Step(), 222);
    // Cell 48 is the last of row 6 and still has its talk 300 below. Cell 49 starts row 7, where
    // the talk moves 300 above.
    EXPECT_EQ(Row(222).TalkPosition.y, board_->PanelPosition(48).y - 300);
    Open(BoardEventRow::Easter(), {{49, 100123, PieceState::Normal}});
    EXPECT_EQ(Step(), 223);
    EXPECT_EQ(Row(223).TalkPosition.y, board_->PanelPosition(49).y + 300);
}

TEST_F(GuidesTest, ItemGuidesWaitForTheGuideBeforeThemAndSelectThePiece) {
    Flags().wizard2 = false;
    Open(BoardEventRow::Wizard(), {{10, 100058, PieceState::Normal}});
    EXPECT_EQ(Step(), -1) << "the ranking step has not shown";
    // wizard3 is still up, so the item's step is held back and its own flag stays up for a later
    // try.
    EXPECT_TRUE(Flags().wizard4);
    Flags().wizard3 = false;
    EventBoardGuides::Of(*board_)->PieceGuide(*At(10));
    EXPECT_EQ(Step(), 211);
    EXPECT_FALSE(Flags().wizard4);
    EXPECT_EQ(board_->ChooseIndex, 10) << "the piece is selected";
    EXPECT_EQ(Row(211).TalkPosition.y, board_->PanelPosition(10).y - 300);
}

}  // namespace
}  // namespace board_events_test
