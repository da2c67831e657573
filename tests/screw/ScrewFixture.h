#pragma once

#include <string>

#include "core/data/ScrewData.h"
#include "support/PanelCanvasTest.h"

namespace game {
class ScrewPanel;
class ScrewPiece;
class ScrewNail;
}  // namespace game

namespace screw_test {

// The game canvas (PanelCanvasTest) with the Screw guides already seen.
class ScrewFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;

    static game::ScrewData& Data();
    // The board opened on the record's level, its opening animation played.
    game::ScrewPanel* OpenBoard();
    game::ScrewPanel* Board() const;
    // The plate named "plate<index>" and its screw "nail<j>".
    game::ScrewPiece* Plate(int index) const;
    game::ScrewNail* Nail(int plate, int j) const;
    // A tap on a screw as the player makes it, through the pointer.
    void TapNail(int plate, int j);
    // Frames until the flights and box moves of the last taps have landed.
    void Settle() { RunFor(1.6); }
};

}  // namespace screw_test
