#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"

namespace game {

class EventBoardPanel;

// The icons an event board flies for order rewards and bought items: at most five, each
// scattering out of the start point and then flying to the target, all in the panel's space.
class EventIconFlight {
public:
    static constexpr int kMaxIcons = 5;

    // `call` runs once, when the last icon lands; never when there is nothing to fly.
    static void ItemAnimation(EventBoardPanel& panel, engine::Vec3 p1, engine::Vec3 p2, int count, float sscale,
                              float escale, const std::string& sprite, std::function<void()> call);
    // Where an icon scatters to: the start point enters twice, then the point is kept on screen.
    static engine::Vec3 ScatterPoint(engine::Vec3 p1, float side, float a, float b, engine::Vec2 canvas);
};

}  // namespace game
