#include "town/PlotMask.h"

#include <cmath>
#include <string>

#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Tweens.h"

namespace game {
namespace {

engine::NodeHandle Child(engine::Node& n, const char* name) {
    engine::Node* c = n.Find(name);
    return c ? c->handle() : engine::NodeHandle();
}

void Show(const engine::NodeHandle& n, bool show) {
    if (n) n->SetActive(show);
}

}  // namespace

void PlotMask::Awake() {
    engine::Node& n = *node();
    SplashWater = Child(n, "SplashWater");
    Lightning = Child(n, "Lightning");
    Rain = Child(n, "Rain");
    BlackShadow = Child(n, "BlackShadow");
    FlashScreen.clear();
    for (int i = 0;; ++i) {
        engine::Node* flash = n.Find("FlashScreen" + std::to_string(i));
        if (!flash) break;
        FlashScreen.push_back(flash->handle());
    }
    ApertureMaterial = engine::Material::Shared("PlotMaskAperture")->Clone();
    ApertureMaterial->SetFloat("_MaskScaleX", 1.3f);
    ApertureMaterial->SetFloat("_MaskScaleY", 0.7f);
    ApertureMaterial->SetFloat("_MaxAlpha", 0.97f);
    ApertureMaterial->SetFloat("_BlackSpeed", 7);
}

void PlotMask::OnDestroy() {
    if (ApertureMaterial) engine::Tweens::Kill(ApertureMaterial.get());
}

void PlotMask::SetSplashWater(engine::Vec3 p1) {
    if (!SplashWater) return;
    SplashWater->SetActive(true);
    SplashWater->SetLocalPosition(p1);
}

void PlotMask::SetSplashWaterStatus(bool show) { Show(SplashWater, show); }
void PlotMask::SetLightning(bool show) { Show(Lightning, show); }
void PlotMask::SetRain(bool show) { Show(Rain, show); }
void PlotMask::SetBlackShadow(bool show) { Show(BlackShadow, show); }

void PlotMask::SetFlashScreen(bool isShow) {
    for (const auto& flash : FlashScreen) Show(flash, isShow);
}

float PlotMask::MaskScaleTime(float count, float Speed) const {
    // A speed of 0 or below (or not a number) would give an endless or undefined time.
    if (!(Speed > 0)) return kMinTime;
    const float t = std::fabs(Scale - count) / Speed;
    return std::isfinite(t) ? std::max(kMinTime, t) : kMinTime;
}

void PlotMask::SetMaskScale(float count, float Speed, std::function<void()> Call) {
    engine::Tweens::Kill(ApertureMaterial.get());
    if (count == kLeaveAlone) return;
    if (count == Scale) {
        ApertureMaterial->SetFloat("_MaskScale", count);
        if (Call) Call();
        return;
    }
    const float duration = MaskScaleTime(count, Speed);
    const engine::Ease ease = count < Scale ? engine::Ease::OutCirc : engine::Ease::InCirc;
    Scale = count;
    engine::Tweens::MaterialFloat(ApertureMaterial.get(), "_MaskScale", count, duration)
        .SetEase(ease)
        .OnComplete([Call = std::move(Call)] {
            if (Call) Call();
        });
}

}  // namespace game
