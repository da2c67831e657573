#pragma once

#include <cstdint>
#include <random>

#include "engine/Math.h"

namespace engine {

// The game's shared random source. The stream is ours (a Mersenne twister, the same on every
// platform); the ranges follow the platform's rules.
class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [min, maxExclusive); min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Float in [min, maxInclusive], both ends reachable.
    static float Range(float min, float maxInclusive);
    // Float in [0, 1], both ends reachable.
    static float Value();
    static Vec2 InsideUnitCircle();
    static Vec3 OnUnitSphere();
    static Vec3 InsideUnitSphere();
    // A seed from the operating system, for generators that must not repeat between runs.
    static uint32_t SecureSeed();

private:
    static uint32_t Below(uint32_t bound);
    static inline std::mt19937 engine_{std::mt19937::default_seed};
};

}  // namespace engine
