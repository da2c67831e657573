#pragma once

#include <vector>

#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/GameDataMgr.h"
#include "core/data/PieceData.h"
#include "support/EngineTest.h"

namespace board_test {

// The shipped board panel, pieces and merge item table on an empty world, with the game
// clock at `now`; the board is built from `Lay` and opened.
class BoardFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    struct Cell {
        int index;
        int itemId;
        game::PieceState status = game::PieceState::Normal;
    };
    void Lay(const std::vector<Cell>& cells);
    game::Piece* At(int cell) const { return board_->Pieces.Find(cell); }
    int ItemAt(int cell) const;
    // Drops the piece of cell `from` at a point of the piece layer.
    void Drop(int from, engine::Vec3 at);

    int now_ = 1700000000;
    game::GameDataMgr tables_;
    game::CheckerboardPanel* board_ = nullptr;
    // The panel manager the board is opened under, when a test has one.
    game::CanvasMgr* canvas_ = nullptr;
};

}  // namespace board_test
