#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "core/PlayerDataManager.h"
#include "engine/Json.h"
#include "support/SavedBoards.h"

namespace board_test {
namespace {

class SavedBoardTest : public BoardFixture {};

using game::CheckerboardPanel;

// The saved list after a merge, a push, a move and a swap with the merged piece, byte for byte
// as the board wrote it before its drops moved into the shared board engine.
TEST_F(SavedBoardTest, TheSavedBoardAfterEveryKindOfDropKeepsItsBytes) {
    Lay({{0, 1000}, {8, 1000}, {2, 1011}, {10, 1021}, {20, 1031, game::PieceState::Boxed}, {30, 1011}});
    const auto centre = [](int cell) { return CheckerboardPanel::IndexChangePosition(cell); };
    Drop(0, centre(8));                                  // merge
    Drop(2, centre(10) + engine::Vec3{30, 0, 0});        // push sideways
    Drop(30, centre(31));                                // move
    Drop(10, centre(8));                                 // swap with the merged piece
    EXPECT_EQ(engine::Json::Write(game::PlayerDataManager::playerData().PieceDataList), testing_support::SavedBoardRecord("main_board"));
}

}  // namespace
}  // namespace board_test
