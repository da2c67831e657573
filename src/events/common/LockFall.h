#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// The lock over a free pack that a purchase opens: six jitters of up to 7 units around its
// home, back home, a hop of 100 and a drop of 500, then hidden (1.1 s in all). `done` runs at
// the end; nothing runs when the lock goes away first.
class LockFall {
public:
    static constexpr engine::Vec3 kHome{63, -29, 0};
    static constexpr float kSeconds = 7 * 0.1f + 0.15f + 0.25f;

    // A lock's own shake: jitters of [1, reach) units for steps 0 to jitters - 1 (step 6 home).
    struct Shake {
        float reach = 7;
        int jitters = 7;
        float hop = 100;
    };

    static void Play(engine::Node* lock, engine::Vec3 home, std::function<void()> done);
    static void Play(engine::Node* lock, engine::Vec3 home, Shake shake, std::function<void()> done);

private:
    static void Step(engine::Node* lock, engine::Vec3 home, Shake shake, int value, std::function<void()> done);
};

}  // namespace game
