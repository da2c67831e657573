#pragma once

#include "engine/Math.h"

namespace game {

// The aiming angle from pos1 to pos2 in degrees, in [0, 360): 0 along +x, 90 along +y.
float GetLoongAngle(engine::Vec3 pos1, engine::Vec3 pos2);

}  // namespace game
