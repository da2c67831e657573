#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "CakeFixture.h"
#include "core/data/PieceData.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"

namespace game {
class PassTaskItem;
}

namespace pass_boards_test {

// The Cake fixture's game canvas and top bar, for the other pass boards and the strip cards.
class PassEventFixture : public CakeFixture {
protected:
    // Opens the cached panel of that name through its opener, as the HUD button does.
    template <class P>
    P& OpenBoard(const std::string& name) {
        mgr_->ShowPanel(name, [](game::BasePanel* p) { p->Init({}); }, nullptr, mgr_->BottomPanelParent);
        board_ = dynamic_cast<P*>(mgr_->GetPanel(name));
        EXPECT_NE(board_, nullptr) << name;
        return *static_cast<P*>(board_);
    }
    game::PassPiece* Piece(int cell) const { return board_->Board().Pieces().Find(cell); }
    int Item(int cell) const {
        const game::PassPiece* piece = Piece(cell);
        return piece ? piece->Data.ItemId : 0;
    }
    void DropOn(int from, int to);
    // Bare records of (cell, item) pairs, each through `fill` when given.
    static std::vector<game::PieceData> Records(const std::vector<std::pair<int, int>>& cells,
                                                const std::function<game::PieceData(game::PieceData)>& fill = nullptr);
    void ShowButton(int activity, bool shown);
    // The strip cards, made from their prefab under the canvas.
    game::PassTaskItem& Card(const std::string& name);
    int ActiveChildren(const engine::Node* parent) const;

    game::PassBoardPanel* board_ = nullptr;
    engine::Node* cards_ = nullptr;
};

}  // namespace pass_boards_test
