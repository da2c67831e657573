#pragma once

#include "town/DragCamera.h"

namespace game {

// The scene's second drag component; it behaves as DragCamera.
class DragCameraS : public DragCamera {};

}  // namespace game
