#pragma once

namespace engine {

// The easing curves a tween can follow. Every curve is exactly 0 at t = 0 and exactly 1 at
// t = 1, so a finished tween lands on its end value whatever curve it used.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

constexpr float kBackOvershoot = 1.70158f;
constexpr float kElasticAmplitude = 1.0f;

// The curve at t (clamped to [0, 1]) with its default shape parameters.
float EaseValue(Ease ease, float t);
// `param` is the overshoot of the Back curves and the amplitude of the Elastic ones;
// the other curves ignore it.
float EaseValue(Ease ease, float t, float param);

}  // namespace engine
