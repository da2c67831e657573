#pragma once

#include "engine/Component.h"

namespace game {

// The Peak button on the main board's strip: it mirrors the top bar's and opens the ranking.
class PeakStripBtn : public engine::Behaviour {
public:
    void Awake() override;
    void OnClickedPeakBtn();
    // Shows or hides the strip's button of the board that shows, if any.
    static void Mirror(bool shown);
};

}  // namespace game
