#pragma once

#include <functional>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game {

class CanvasMgr;

// The lock over a free pack that a purchase opens: six jitters around its home, back home, a
// hop and a drop of 500, then hidden (1.1 s in all). `done` runs at the end; nothing runs when
// the lock goes away first.
class LockFall {
public:
    // How far each jitter goes (a uniform draw between the two), how many steps shake before
    // the hop (step 6 is always back home) and how high the hop rises.
    struct Shape {
        float jitterMin = 1;
        float jitterMax = 7;
        float hop = 100;
        int steps = 7;
    };

    static constexpr engine::Vec3 kHome{63, -29, 0};
    static constexpr float kSeconds = 7 * 0.1f + 0.15f + 0.25f;

    static void Play(engine::Node* lock, engine::Vec3 home, std::function<void()> done);
    static void Play(engine::Node* lock, engine::Vec3 home, Shape shape, std::function<void()> done);

private:
    static void Step(engine::Node* lock, engine::Vec3 home, Shape shape, int value, std::function<void()> done);
};

// The top mask a panel holds over its lock's fall: up once, down once. A fall cut short runs no
// `done`, so a panel that closes or shows again first takes it down too.
class LockMask {
public:
    void Hold(CanvasMgr* mgr);
    void Release(CanvasMgr* mgr);

private:
    bool held_ = false;
};

}  // namespace game
