/*
 * Draws integers, floats and points from one shared Mersenne twister, so a seed plus the order of
 * calls fixes the sequence. Integers go through a rejecting helper, while floats and the circle
 * and sphere points are built on Value. The secure seed comes from the operating system and leaves
 * the twister's state alone.
 */
#include "engine/Random.h"

#include <sys/random.h>

#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

void Random::InitState(uint32_t seed) { engine_.seed(seed); }

// Unbiased by rejection, so the draw depends only on the twister's defined output.
uint32_t Random::Below(uint32_t bound) {
    // For bound 10 the limit is 4294967290, so the last six values are redrawn and each remainder
    // stays equally likely. The bound must not be 0.
    const uint32_t limit = std::numeric_limits<uint32_t>::max() - std::numeric_limits<uint32_t>::max() % bound;
    uint32_t x = 0;
    do {
        x = static_cast<uint32_t>(engine_());
    } while (x >= limit);
    return x % bound;
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first because max minus min can overflow int.
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(static_cast<int64_t>(min) + Below(span));
}

float Random::Range(float min, float maxInclusive) {
    const float t = Value();
    const float r = min + (maxInclusive - min) * t;
    // Rounding may step just past an end; clamp so both ends stay the limits.
    const float lo = std::fmin(min, maxInclusive), hi = std::fmax(min, maxInclusive);
    return std::fmin(std::fmax(r, lo), hi);
}

float Random::Value() {
    return static_cast<float>(static_cast<double>(engine_()) / std::numeric_limits<uint32_t>::max());
}

Vec2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    // The square root spreads points evenly by area: a draw of 0.25 gives radius 0.5, which
    // encloses a quarter of the disc.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vec3 Random::OnUnitSphere() {
    const float z = Value() * 2.0f - 1.0f;
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    const float ring = std::sqrt(std::fmax(0.0f, 1.0f - z * z));
    return {ring * std::cos(angle), ring * std::sin(angle), z};
}

Vec3 Random::InsideUnitSphere() {
    const Vec3 dir = OnUnitSphere();
    const float radius = std::cbrt(Value());
    return {dir.x * radius, dir.y * radius, dir.z * radius};
}

uint32_t Random::SecureSeed() {
    uint32_t seed = 0;
    if (getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
    std::random_device device;
    return device();
}

}  // namespace engine
