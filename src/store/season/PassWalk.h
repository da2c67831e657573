#pragma once

#include <functional>

namespace engine {
class Behaviour;
class Node;
}  // namespace engine

namespace game {

// One climb of a points track's bar, shared by the tracks that reveal their rows one by one:
// the bar grows to `to` in max(1, rise / 150) s with a quadratic ease-out while the rows scroll
// with it; then `arrived` runs and, `pause` seconds later, `next`.
struct PassWalk {
    static constexpr float kPixelsPerSecond = 150;

    struct Leg {
        engine::Node* bar = nullptr;
        float width = 0;
        float to = 0;
        float pause = 0;
        std::function<void(float to, float seconds)> scroll;
        std::function<void()> arrived;
        std::function<void()> next;
    };

    static float Seconds(float from, float to);
    // Everything runs only while `owner` lives; the pause is the owner's timer.
    static void Climb(engine::Behaviour& owner, Leg leg);
};

}  // namespace game
