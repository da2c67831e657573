#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Material;
}

namespace game {

// The plot's screen mask: an aperture whose size animates, with splash, flash, lightning,
// rain and shadow effects. Its children carry the effects' names.
class PlotMask : public engine::Behaviour {
public:
    static const PartTable<PlotMask>& Parts();

    static constexpr float kMinTime = 0.1f;
    static constexpr float kLeaveAlone = -2;

    engine::NodeHandle SplashWater;
    std::vector<engine::NodeHandle> FlashScreen;
    engine::NodeHandle Lightning;
    engine::NodeHandle Rain;
    engine::NodeHandle BlackShadow;
    std::shared_ptr<engine::Material> ApertureMaterial;
    float Scale = 0;
    float OffsetX = 2, OffsetY = 2;

    void Awake() override;
    void OnDestroy() override;

    void SetSplashWater(engine::Vec3 p1);
    void SetSplashWaterStatus(bool show);
    void SetLightning(bool show);
    void SetRain(bool show);
    void SetBlackShadow(bool show);
    void SetFlashScreen(bool isShow);
    void SetMaskScale(float count, float Speed, std::function<void()> Call);
    // How long an animation from Scale to count takes at that speed.
    float MaskScaleTime(float count, float Speed) const;
};

}  // namespace game
