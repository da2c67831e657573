#include <gtest/gtest.h>

#include "BoardEventFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Json.h"
#include "support/SavedBoards.h"

namespace board_events_test {
namespace {

class SavedBoardTest : public BoardEventFixture {};

using game::BoardEventRow;
using game::EventBoardPanel;

// The saved list after a merge that opens boxes, a push, a swap and a move, byte for byte as
// the event board wrote it before its drops moved into the shared board engine.
TEST_F(SavedBoardTest, TheSavedBoardAfterEveryKindOfDropKeepsItsBytes) {
    Open(BoardEventRow::Wizard(), {{9, 100001}, {10, 100001}, {3, 100016, game::PieceState::Boxed},
                                    {12, 100001}, {20, 100016}, {30, 100016}});
    const auto centre = [](int cell) { return EventBoardPanel::IndexChangePosition(cell); };
    Drop(9, centre(10));                              // merge
    Drop(12, centre(20) + engine::Vec3{30, 0, 0});    // push sideways
    Drop(30, centre(31));                             // move
    Drop(20, centre(10));                             // swap with the merged piece
    EXPECT_EQ(engine::Json::Write(game::Player().WizardData->PieceDataList), testing_support::SavedBoardRecord("wizard_board"));
}

}  // namespace
}  // namespace board_events_test
