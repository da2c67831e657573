#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class PoolMgr;

// The icons an event board flies for order rewards and bought items: at most five, each
// scattering out of the start point and then flying to the target, all in the panel's space.
class EventIconFlight {
public:
    static constexpr int kMaxIcons = 5;

    // Where icons fly: the pool they come from, the layer they fly in and the canvas they stay on.
    struct Space {
        PoolMgr* pool = nullptr;
        engine::Node* layer = nullptr;
        engine::Vec2 canvas{};
        int maxIcons = kMaxIcons;
    };
    // The two legs of one icon: out to a random scatter point, then on to the target.
    struct Legs {
        std::vector<engine::Vec3> first;
        std::vector<engine::Vec3> second;
    };

    // `call` runs once, when the last icon lands; never when there is nothing to fly.
    static void ItemAnimation(const Space& space, engine::Vec3 p1, engine::Vec3 p2, int count, float sscale, float escale,
                              const std::string& sprite, std::function<void()> call);
    // The pooled burst effect at a world position in `space.layer`, back in its pool after 2 s.
    static void Burst(const Space& space, engine::Vec3 position);
    static Legs RandomLegs(engine::Vec3 p1, engine::Vec3 p2, engine::Vec2 canvas);
    // Where an icon scatters to: the start point enters twice, then the point is kept on screen.
    static engine::Vec3 ScatterPoint(engine::Vec3 p1, float side, float a, float b, engine::Vec2 canvas);
};

}  // namespace game
