#pragma once

#include "events/common/PaidFreePackPanel.h"

namespace game {

// The welfare ladder: 1 shovel, 80 diamonds and 60 energy for money, then 1 shovel, 20
// diamonds and 20 energy free; the free step sets the ladder back.
class ArchaeologyWelfarePanel : public PaidFreePackPanel {
protected:
    const PaidFreePackRow& Row() const override;
};

}  // namespace game
