#pragma once

#include "engine/Math.h"

namespace game {

// A plot step: the screen mask's aperture and weather.
struct PlotMaskEdit {
    float Speed = 0.8f;  // mask scale units a second
    float Scale = -2;    // -2 leaves the scale as it is
    engine::Vec3 SplashWaterPosition{};  // zero hides the splash
    bool IsFlashScreen = false;
    bool IsLightning = false;
    bool IsRain = false;
    bool IsBlackShadow = false;
    bool IsCall = false;  // the mask's end moves the plot on

    template <class V>
    void Fields(V& v) {
        v("Speed", Speed);
        v("Scale", Scale);
        v("SplashWaterPosition", SplashWaterPosition);
        v("IsFlashScreen", IsFlashScreen);
        v("IsLightning", IsLightning);
        v("IsRain", IsRain);
        v("IsBlackShadow", IsBlackShadow);
        v("IsCall", IsCall);
    }
};

}  // namespace game
