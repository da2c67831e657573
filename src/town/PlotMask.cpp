/*
 * Binds the effect nodes and makes its own aperture material in Awake, then shows or hides the
 * effects and tweens the material's _MaskScale. Scale holds the target of the latest change, not
 * the value on screen, and both duration and easing are worked out from it. SetMaskScale uses the
 * material without a check, so Awake must run first.
 */
#include "town/PlotMask.h"

#include <cmath>
#include <string>

#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "ui/NodeLookup.h"

namespace game {
const PartTable<PlotMask>& PlotMask::Parts() {
    static const PartTable<PlotMask> table("PlotMask", {
        NodePart("SplashWater", &PlotMask::SplashWater),
        NodePart("Lightning", &PlotMask::Lightning),
        NodePart("Rain", &PlotMask::Rain),
        NodePart("BlackShadow", &PlotMask::BlackShadow),
    });
    return table;
}

void PlotMask::Awake() {
    engine::Node& n = *node();
    Parts().Bind(*this, n);
    FlashScreen.clear();
    // Numbering starts at 0 and stops at the first gap: with children 0, 1 and 3, only 0 and 1 are
    // collected.
    for (int i = 0;; ++i) {
        engine::Node* flash = n.Find("FlashScreen" + std::to_string(i));
        if (!flash) break;
        FlashScreen.push_back(flash->handle());
    }
    // A clone, so the values set here do not reach the shared material.
    ApertureMaterial = engine::Material::Shared("PlotMaskAperture")->Clone();
    ApertureMaterial->SetFloat("_MaskScaleX", 1.3f);
    ApertureMaterial->SetFloat("_MaskScaleY", 0.7f);
    ApertureMaterial->SetFloat("_MaxAlpha", 0.97f);
    ApertureMaterial->SetFloat("_BlackSpeed", 7);
}

void PlotMask::OnDestroy() {
    // The tween holds a bare pointer to the material and must end before the material goes.
    if (ApertureMaterial) engine::Tweens::Kill(ApertureMaterial.get());
}

void PlotMask::SetSplashWater(engine::Vec3 p1) {
    if (!SplashWater) return;
    SplashWater->SetActive(true);
    SplashWater->SetLocalPosition(p1);
}

void PlotMask::SetSplashWaterStatus(bool show) { NodeLookup::Show(SplashWater.get(), show); }
void PlotMask::SetLightning(bool show) { NodeLookup::Show(Lightning.get(), show); }
void PlotMask::SetRain(bool show) { NodeLookup::Show(Rain.get(), show); }
void PlotMask::SetBlackShadow(bool show) { NodeLookup::Show(BlackShadow.get(), show); }

void PlotMask::SetFlashScreen(bool isShow) {
    for (const auto& flash : FlashScreen) NodeLookup::Show(flash.get(), isShow);
}

float PlotMask::MaskScaleTime(float count, float Speed) const {
    // A speed of 0 or below (or not a number) would give an endless or undefined time.
    if (!(Speed > 0)) return kMinTime;
    // From Scale 0 to 2 at speed 4 this takes 0.5; from 0 to 0.1 it gives 0.025, which is raised
    // to kMinTime.
    const float t = std::fabs(Scale - count) / Speed;
    return std::isfinite(t) ? std::max(kMinTime, t) : kMinTime;
}

void PlotMask::SetMaskScale(float count, float Speed, std::function<void()> Call) {
    engine::Tweens::Kill(ApertureMaterial.get());
    // kLeaveAlone only stops the running tween; Scale stays as it is and Call does not run.
    if (count == kLeaveAlone) return;
    if (count == Scale) {
        // Written even though Scale matches, because a tween stopped midway leaves the material
        // short of Scale.
        ApertureMaterial->SetFloat("_MaskScale", count);
        if (Call) Call();
        return;
    }
    const float duration = MaskScaleTime(count, Speed);
    const engine::Ease ease = count < Scale ? engine::Ease::OutCirc : engine::Ease::InCirc;
    // Updated only after duration and easing, which need the old value.
    Scale = count;
    engine::Tweens::MaterialFloat(ApertureMaterial.get(), "_MaskScale", count, duration)
        .SetEase(ease)
        .OnComplete([Call = std::move(Call)] {
            if (Call) Call();
        });
}

}  // namespace game
