#pragma once

#include <string>

#include "core/data/GardenData.h"
#include "support/PanelCanvasTest.h"

namespace game {
class DigPanel;
struct DigRow;
}  // namespace game

namespace dig_test {

// The game canvas with the dig boards' wiring, both events' buttons up, the tutorial's rows,
// the flights' pool and the tutorials seen.
class DigFixture : public testing_support::PanelCanvasTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static game::GardenData& Data(const game::DigRow& row);
    void SetShown(int activity, bool shown);
    game::DigPanel* Open(const game::DigRow& row);
    game::BasePanel* Panel(const std::string& name) const;
    // Level 0 laid out as [2, 5, 10]: 1 x 2 animals on tiles 2, 6 and 5, 9; a 2 x 2 one on 10,
    // 11, 14, 15.
    static void LevelZero(game::GardenData& data);
    // Taps tile `index` of the showing board as the player does.
    void Dig(game::DigPanel& board, int index);
};

}  // namespace dig_test
