#pragma once

#include "events/common/PaidFreePackPanel.h"

namespace game {

// The grid shooter's pack: 3 shots, 100 diamonds and 80 energy for money, then 1 shot, 30
// diamonds and 50 energy free.
class FortunePickPanel : public PaidFreePackPanel {
public:
    static const PaidFreePackRow& PackRow();

protected:
    const PaidFreePackRow& Row() const override { return PackRow(); }
};

}  // namespace game
