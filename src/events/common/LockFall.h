#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

// The lock over a free pack that a purchase opens: six jitters of up to 7 units around its
// home, back home, a hop of 100 and a drop of 500, then hidden (1.1 s in all). `done` runs at
// the end; nothing runs when the lock goes away first. The pick games' locks jitter less and
// hop lower.
class LockFall {
public:
    static constexpr engine::Vec3 kHome{63, -29, 0};
    static constexpr float kSeconds = 7 * 0.1f + 0.15f + 0.25f;

    struct Shape {
        float jitter = 7;  // the largest jitter on each axis, from 1
        float hop = 100;
    };

    static void Play(engine::Node* lock, engine::Vec3 home, std::function<void()> done);
    static void Play(engine::Node* lock, engine::Vec3 home, std::function<void()> done, Shape shape);

private:
    static void Step(engine::Node* lock, engine::Vec3 home, int value, Shape shape, std::function<void()> done);
};

}  // namespace game
