/*
 * Turns a tween's progress into an eased value. EaseValue settles the ends and the shape
 * parameter, then Curve picks the formula. The Out curves are mostly the In curves turned about
 * the centre, and the InOut curves mostly squeeze an In curve into the first half and an Out curve
 * into the second. Nothing here keeps state.
 */
#include "engine/Ease.h"

#include <cmath>

#include "engine/Math.h"

namespace engine {
namespace {

constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2.0f;

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}

float InPow(float t, int n) { return Power(t, n); }
// The In curve turned about the centre, as 1 - in(1 - t).
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPow(float t, int n) {
    // Both halves meet at 0.5. For n = 2 and t = 0.75 the second half gives 1 - 0.25 * 0.5 =
    // 0.875.
    return t < 0.5f ? Power(2 * t, n) * 0.5f : 1 - Power(2 - 2 * t, n) * 0.5f;
}

// Gets close to 0 but does not reach it: t = 0 would give 2^-10, about 0.001. EaseValue returns
// the exact ends itself.
float InExpo(float t) { return std::exp2(10 * t - 10); }
float OutExpo(float t) { return 1 - std::exp2(-10 * t); }
float InOutExpo(float t) {
    return t < 0.5f ? std::exp2(20 * t - 10) * 0.5f : (2 - std::exp2(-20 * t + 10)) * 0.5f;
}

// The clamp keeps a negative argument, which would give NaN, out of the square root.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }
float OutCirc(float t) { return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1))); }
float InOutCirc(float t) {
    return t < 0.5f ? InCirc(2 * t) * 0.5f : 0.5f + OutCirc(2 * t - 1) * 0.5f;
}

// Negative while t is below s / (s + 1), which is the pull backwards. With s = 1.70158 that lasts
// to about 0.63, and t = 0.5 gives about -0.088.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float OutBack(float t, float s) { return 1 - InBack(1 - t, s); }
float InOutBack(float t, float s) {
    // The classic curve widens the overshoot so each half swings as far as the one-way curves.
    const float s2 = s * 1.525f;
    return t < 0.5f ? InBack(2 * t, s2) * 0.5f : 0.5f + OutBack(2 * t - 1, s2) * 0.5f;
}

// Phase shift that makes an elastic wave of this amplitude start at zero.
float ElasticShift(float amplitude, float period) {
    // At amplitude 1 the arcsine is a quarter turn, so both branches agree on period / 4. Below 1,
    // 1 / amplitude would leave the arcsine's domain.
    return amplitude <= 1 ? period / 4 : period / kTwoPi * std::asin(1 / amplitude);
}

float InElastic(float t, float amplitude, float period) {
    // An amplitude under 1 is raised to 1, because a smaller wave could not span the distance from
    // 0 to 1.
    const float a = std::max(1.0f, amplitude);
    const float s = ElasticShift(a, period);
    // At t = 1 the shift makes the sine -1 / a, so the result comes to 1.
    return -(a * std::exp2(10 * (t - 1)) * std::sin((t - 1 - s) * kTwoPi / period));
}
float OutElastic(float t, float amplitude, float period) {
    const float a = std::max(1.0f, amplitude);
    const float s = ElasticShift(a, period);
    return a * std::exp2(-10 * t) * std::sin((t - s) * kTwoPi / period) + 1;
}
// Has a period of its own, longer than the one Curve passes to the one-way curves, so each half
// swings more slowly.
float InOutElastic(float t, float amplitude) {
    constexpr float kPeriod = 0.45f;
    return t < 0.5f ? InElastic(2 * t, amplitude, kPeriod) * 0.5f
                    : 0.5f + OutElastic(2 * t - 1, amplitude, kPeriod) * 0.5f;
}

// Four arcs of one parabola. As n equals d * d, neighbouring arcs meet at 1, and the later ones
// dip to 0.75, 0.9375 and 0.984375. The first dip is at t = 1.5 / 2.75, about 0.545.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
float InBounce(float t) { return 1 - OutBounce(1 - t); }
float InOutBounce(float t) {
    return t < 0.5f ? InBounce(2 * t) * 0.5f : 0.5f + OutBounce(2 * t - 1) * 0.5f;
}

float Curve(Ease ease, float t, float param) {
    constexpr float kElasticPeriod = 0.3f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kHalfPi);
        case Ease::OutSine: return std::sin(t * kHalfPi);
        case Ease::InOutSine: return (1 - std::cos(t * kPi)) * 0.5f;
        case Ease::InQuad: return InPow(t, 2);
        case Ease::OutQuad: return OutPow(t, 2);
        case Ease::InOutQuad: return InOutPow(t, 2);
        case Ease::InCubic: return InPow(t, 3);
        case Ease::OutCubic: return OutPow(t, 3);
        case Ease::InOutCubic: return InOutPow(t, 3);
        case Ease::InQuart: return InPow(t, 4);
        case Ease::OutQuart: return OutPow(t, 4);
        case Ease::InOutQuart: return InOutPow(t, 4);
        case Ease::InQuint: return InPow(t, 5);
        case Ease::OutQuint: return OutPow(t, 5);
        case Ease::InOutQuint: return InOutPow(t, 5);
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return OutExpo(t);
        case Ease::InOutExpo: return InOutExpo(t);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return OutCirc(t);
        case Ease::InOutCirc: return InOutCirc(t);
        case Ease::InBack: return InBack(t, param);
        case Ease::OutBack: return OutBack(t, param);
        case Ease::InOutBack: return InOutBack(t, param);
        case Ease::InElastic: return InElastic(t, param, kElasticPeriod);
        case Ease::OutElastic: return OutElastic(t, param, kElasticPeriod);
        case Ease::InOutElastic: return InOutElastic(t, param);
        case Ease::InBounce: return InBounce(t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOutBounce(t);
    }
    // Reached only by a value outside the enum, which then moves linearly.
    return t;
}

bool UsesAmplitude(Ease ease) {
    return ease == Ease::InElastic || ease == Ease::OutElastic || ease == Ease::InOutElastic;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // Curves without a shape parameter receive the Back default too, and ignore it.
    return EaseValue(ease, t, UsesAmplitude(ease) ? kElasticAmplitude : kBackOvershoot);
}

// A NaN t fails the first test and gives 0, so Curve sees only values strictly between 0 and 1.
float EaseValue(Ease ease, float t, float param) {
    // The ends are pinned rather than computed, so rounding in a curve never moves an end value.
    if (!(t > 0)) return 0;
    if (t >= 1) return 1;
    // An infinite or NaN parameter would otherwise spread into the result.
    if (!std::isfinite(param)) param = UsesAmplitude(ease) ? kElasticAmplitude : kBackOvershoot;
    return Curve(ease, t, param);
}

}  // namespace engine
