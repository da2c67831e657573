#pragma once

#include "events/common/MiniGameStartPanel.h"

namespace game {

// The table's pop-up: at the start it leads to the table (with tutorial step 173 on its
// button); at the end it turns the balls left into energy, ten each, and pays the levels the
// points reached that the table never paid.
class PinballStartPanel : public MiniGameStartPanel {
public:
    static constexpr int kEnergyPerBall = 10;

protected:
    const MiniGameStartRow& Row() const override;
};

}  // namespace game
