/*
 * Puts the game canvas into a known state for the screw tests and finds boards, plates and screws
 * in it. Lookups go by node name on each call, so a null result means the object is gone and a
 * test can wait for that.
 */
#include "ScrewFixture.h"

#include "core/RecordOf.h"
#include "engine/Node.h"
#include "events/puzzles/screw/ScrewEvent.h"
#include "events/puzzles/screw/ScrewNail.h"
#include "events/puzzles/screw/ScrewPanel.h"
#include "events/puzzles/screw/ScrewPiece.h"

namespace screw_test {

void ScrewFixture::SetUp() {
    PanelCanvasTest::SetUp();
    Data().IsGuide = false;
    game::RecordOf(Player().OperateData).screw = false;
    // Without this, time since the last recovery could add lives while a test counts them.
    Data().LifeRecoveryTime = kNow;
    RunFrames(1);
}

game::ScrewData& ScrewFixture::Data() { return game::ScrewEvent::Data(); }

game::ScrewPanel* ScrewFixture::OpenBoard() {
    mgr_->ShowScrewPanel();
    RunFor(1);
    return Board();
}

game::ScrewPanel* ScrewFixture::Board() const { return game::ScrewEvent::ShowingBoard(*mgr_); }

// Callers must expect null: no board is open, or the plate has left the board's list.
game::ScrewPiece* ScrewFixture::Plate(int index) const {
    game::ScrewPanel* board = game::ScrewEvent::Board(*mgr_);
    if (!board) return nullptr;
    for (game::ScrewPiece* plate : board->Plates())
        if (plate->node()->name() == "plate" + std::to_string(index)) return plate;
    return nullptr;
}

game::ScrewNail* ScrewFixture::Nail(int plate, int j) const {
    game::ScrewPiece* piece = Plate(plate);
    engine::Node* nail = piece && piece->NailParent ? piece->NailParent->Find("nail" + std::to_string(j)) : nullptr;
    return nail ? nail->GetComponent<game::ScrewNail>() : nullptr;
}

void ScrewFixture::TapNail(int plate, int j) {
    game::ScrewNail* nail = Nail(plate, j);
    ASSERT_NE(nail, nullptr) << "plate" << plate << "/nail" << j;
    // ASSERT_NE above leaves only this function, so the calling test goes on after a missing
    // screw.
    std::string path = nail->node()->Path();
    Tap(path);
}

}  // namespace screw_test
