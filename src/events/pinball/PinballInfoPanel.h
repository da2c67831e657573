#pragma once

#include <array>

#include "events/common/BinggoInfoPanel.h"

namespace game {

// The table's rules.
class PinballInfoPanel : public BinggoInfoPanel {
protected:
    std::array<int, 5> Rows() const override { return {296, 511, 512, 513, 88}; }
};

}  // namespace game
