#pragma once

#include "events/common/MiniGameStartPanel.h"

namespace game {

// The darts game's notice: at the start it leads to the wall (tutorial step 124 on its
// button); at the end it only closes.
class BalloonStartPanel : public MiniGameStartPanel {
protected:
    const MiniGameStartRow& Row() const override;
};

}  // namespace game
