/*
 * Measures a heading from x and y alone; straight down comes out as -90 and is returned as 270.
 */
#include "events/loong/battle/LoongAngle.h"

#include <cmath>

namespace game {

float GetLoongAngle(engine::Vec3 pos1, engine::Vec3 pos2) {
    const engine::Vec3 d = pos2 - pos1;
    float angle = std::atan2(d.y, d.x) * 57.29578f;
    if (angle < 0) angle += 360.0f;
    return angle;
}

}  // namespace game
