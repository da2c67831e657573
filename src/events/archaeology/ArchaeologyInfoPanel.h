#pragma once

#include <array>

#include "events/common/BinggoInfoPanel.h"

namespace game {

// The dig-down rules, opened from the board's info button.
class ArchaeologyInfoPanel : public BinggoInfoPanel {
protected:
    std::array<int, 5> Rows() const override { return {296, 580, 581, 582, 88}; }
};

}  // namespace game
