#include <gtest/gtest.h>

#include "CakeFixture.h"
#include "engine/Json.h"
#include "support/SavedBoards.h"

namespace pass_boards_test {
namespace {

class SavedBoardTest : public CakeFixture {};

// The saved list after a merge, a feed, a push and a move, byte for byte as the pass board
// wrote it before its drops moved into the shared board engine.
TEST_F(SavedBoardTest, TheSavedBoardAfterEveryKindOfDropKeepsItsBytes) {
    Lay({{14, 1721}, {15, 1721}, {20, 1723}, {21, 1711}, {30, 1721}, {31, 1722}, {40, 1722, game::PieceState::Normal, {120}}});
    Open();
    Drop(14, Centre(15));                              // merge
    Drop(20, Centre(21));                              // feed
    Drop(30, Centre(31) + engine::Vec3{-20, 0, 0});    // push on
    Drop(40, Centre(42));                              // move
    EXPECT_EQ(engine::Json::Write(Cake().List), testing_support::SavedBoardRecord("cake_board"));
}

}  // namespace
}  // namespace pass_boards_test
