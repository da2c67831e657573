#pragma once

#include "events/common/PaidFreePackPanel.h"

namespace game {

// The dart pack: 100 energy, 150 diamonds and 2 darts for money, then 50 energy, 50 diamonds
// and 2 darts free; the free button takes no tap before a purchase.
class BalloonStorePanel : public PaidFreePackPanel {
public:
    static const PaidFreePackRow& PackRow();

protected:
    const PaidFreePackRow& Row() const override { return PackRow(); }
};

}  // namespace game
