/*
 * Plays a wipe by tweening one float of a mask material up to kCovered, holding, and bringing it
 * back to 0. Show runs Init first if there is no material yet, ends a running wipe, then starts
 * the new sequence. `call` runs while the screen is covered, and `func` once it is open again,
 * just before the node hides.
 */
#include "ui/Transition.h"

#include <string>

#include "core/ConfigMgr.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"

namespace game {

using engine::Tweens;

namespace {

const std::string kTexScale = "_TexScale";

}  // namespace

void Transition::Init() {
    if (auto* image = node()->GetComponent<engine::Image>()) MaskMaterial = image->materialInstance();
    if (!MaskMaterial) {
        engine::Log::Warning("Transition: no image on '", node()->Path(), "'; the wipe draws nothing");
        // A stand-by material gives the tweens something to write to, so Show still runs its
        // callbacks when there is no image.
        MaskMaterial = std::make_shared<engine::Material>("Transition");
    }
    SetScale(0);
    node()->SetActive(false);
}

void Transition::Show(bool enter, std::function<void()> call, std::function<void()> func, CheckerboardType type) {
    if (!MaskMaterial) Init();
    // A wipe still running finishes at once, so its callbacks run and its closing step
    // cannot hide this one half way.
    Tweens::Kill(ConfigMgr::TransitionAnimationId, true);
    Tweens::Kill(MaskMaterial.get());
    node()->SetActive(true);
    // Only an entering wipe changes the look; a leaving one keeps what was set before.
    if (enter) UpdateTextureAndColor(type);
    SetScale(0);
    auto self = handle<Transition>();
    engine::Material* material = MaskMaterial.get();
    wipe_ = Tweens::Sequence()
                .Append(Tweens::MaterialFloat(material, kTexScale, kCovered, kCoverTime).SetEase(engine::Ease::Linear))
                .AppendCallback([call] {
                    if (call) call();
                })
                .AppendInterval(kHoldTime)
                .Append(Tweens::MaterialFloat(material, kTexScale, 0, kOpenTime).SetEase(engine::Ease::OutQuart))
                .AppendCallback([self, func] {
                    if (func) func();
                    if (Transition* me = self.get()) me->node()->SetActive(false);
                })
                .SetId(ConfigMgr::TransitionAnimationId)
                .SetTarget(this);
}

void Transition::UpdateTextureAndColor(CheckerboardType type) {
    if (!MaskMaterial) return;
    const int index = static_cast<int>(type);
    // The index picks both the texture and the colour, so it is checked before either is set: 2
    // gives "icon/transition_icon_2" with the list's third colour.
    if (index < 0 || index >= static_cast<int>(ConfigMgr::TransitionColorList.size())) {
        engine::Log::Warning("Transition: unknown board type ", index, "; look unchanged");
        return;
    }
    MaskMaterial->SetTexture("_MainTex", "icon/transition_icon_" + std::to_string(index));
    MaskMaterial->SetColor("_RimColor", ConfigMgr::TransitionColorList[static_cast<size_t>(index)]);
}

void Transition::OnDestroy() {
    // The material is no tracked target: its tweens must go before it does.
    wipe_.Kill();
    if (MaskMaterial) Tweens::Kill(MaskMaterial.get());
}

// Needs MaskMaterial to be set, which Init and Show both ensure before calling it.
void Transition::SetScale(float value) { MaskMaterial->SetFloat(kTexScale, value); }

}  // namespace game
