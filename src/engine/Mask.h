#pragma once

#include "engine/Clipper.h"

namespace engine {

// Clips its children to the graphic on its node; the graphic itself may stay hidden.
class Mask : public Clipper {
public:
    bool showMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

private:
    bool showMaskGraphic_ = true;
};

}  // namespace engine
