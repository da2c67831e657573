#pragma once

#include "events/common/MiniGameStartPanel.h"

namespace game {

// The grid shooter's pop-up: at the start it leads to the board (tutorial step 198 on its
// button); at the end it turns every twenty shots left into one energy.
class FortuneStartPanel : public MiniGameStartPanel {
protected:
    const MiniGameStartRow& Row() const override;
};

}  // namespace game
