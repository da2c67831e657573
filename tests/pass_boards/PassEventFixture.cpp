/*
 * Helpers shared by the pass board and card tests: they drop pieces, build board records, switch
 * HUD buttons and hand out strip cards. Drops go through the piece's pointer handler and the
 * board's own position check, so the real rules decide the outcome. A board must have been opened
 * first, since that is what sets the board pointer used here.
 */
#include "PassEventFixture.h"

#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/Resources.h"
#include "events/common/PassTaskCards.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace pass_boards_test {

// Plays a drag as press, jump to the target cell and release check. Returning pieces and other
// flights need time to run afterwards. A failed assertion leaves only this helper, and the calling
// test goes on.
void PassEventFixture::DropOn(int from, int to) {
    game::PassPiece* piece = Piece(from);
    ASSERT_NE(piece, nullptr) << "no piece on cell " << from;
    engine::PointerEvent e;
    piece->OnPointerDown(e);
    const engine::Vec3 at = board_->Board().IndexChangePosition(to);
    piece->node()->SetLocalPosition(at);
    board_->Board().PositionCheckPiece(*piece, at, false);
}

std::vector<game::PieceData> PassEventFixture::Records(const std::vector<std::pair<int, int>>& cells,
                                                       const std::function<game::PieceData(game::PieceData)>& fill) {
    std::vector<game::PieceData> out;
    for (const auto& [cell, item] : cells) {
        game::PieceData data;
        data.Index = cell;
        data.ItemId = item;
        // The cell and item are already set when fill gets the record, so it can add to them or
        // replace them.
        out.push_back(fill ? fill(data) : data);
    }
    return out;
}

void PassEventFixture::ShowButton(int activity, bool shown) {
    engine::Node* button = hud_->eventButtons().Button(activity);
    ASSERT_NE(button, nullptr) << activity;
    button->SetActive(shown);
}

game::PassTaskItem& PassEventFixture::Card(const std::string& name) {
    // The prefab is made at the first request and kept, so later calls in a test return cards from
    // the same strip.
    if (!cards_) cards_ = engine::Resources::Instantiate(game::PassTaskCards::kPrefab, mgr_->node());
    engine::Node* card = cards_ ? cards_->Find(name) : nullptr;
    auto* item = card ? card->GetComponent<game::PassTaskItem>() : nullptr;
    EXPECT_NE(item, nullptr) << name;
    return *item;
}

// Counts direct children by their own active flag, whatever their parents' state, and gives 0 for
// a null parent.
int PassEventFixture::ActiveChildren(const engine::Node* parent) const {
    int n = 0;
    if (parent)
        for (int i = 0; i < parent->childCount(); ++i) n += parent->GetChild(i)->activeSelf();
    return n;
}

}  // namespace pass_boards_test
