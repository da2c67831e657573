#pragma once

#include <string>

#include "core/data/LoongData.h"
#include "support/PanelCanvasTest.h"

namespace game {
class LoongBattle;
class LoongPanel;
class Monster;
}  // namespace game

namespace loong_battle_test {

// The game canvas with the shipped Loong bundle and the battle wired in.
class BattleFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;

    static game::LoongData& Data();
    // The board of `level` opened and its opening played, so the dragon is on its way.
    game::LoongPanel* Open(int level);
    game::LoongPanel* Board() const;
    game::LoongBattle& Battle() const;
    game::Monster* Dragon() const;
    // Taps the arrow piece of board cell `cell`; false when it is not on the board.
    bool TapCell(int cell);
    // The step the tutorial overlay shows, or -1.
    int GuideShown() const;
};

}  // namespace loong_battle_test
