/*
 * Scales a button while it is held and back on release, with an optional click sound. Through
 * Script, a press also switches the Dress panel's view gestures off and the release switches them
 * on, so a finger on the button does not move the house.
 */
#include "events/dress/DressUIButtonAnimation.h"

#include "core/SoundManager.h"
#include "engine/Button.h"
#include "engine/Graphic.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/dress/DressPanel.h"

namespace game {

using engine::PointerBit;
using engine::PointerEventKind;

namespace {

constexpr float kPress = 0.05f;

}  // namespace

DressUIButtonAnimation::DressUIButtonAnimation()
    : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) | PointerBit(PointerEventKind::Click)) {}

DressUIButtonAnimation::DressUIButtonAnimation(const DressUIButtonAnimation& other) : Behaviour(other), PointerHandler(other) {}

// Falls back to the object itself when the button or its graphic is missing.
engine::Node* DressUIButtonAnimation::Target() const {
    if (!useButtonTarge) return node();
    const auto* button = node()->GetComponent<engine::Button>();
    engine::Graphic* graphic = button ? button->targetGraphic() : nullptr;
    return graphic ? graphic->node() : node();
}

// The released scale is taken once, from the object as it first stands.
void DressUIButtonAnimation::Rest() {
    if (rested_) return;
    rested_ = true;
    // A startVec set beforehand is kept; only an all-zero one is replaced by the current scale.
    if (startVec.x == 0 && startVec.y == 0 && startVec.z == 0) startVec = Target()->localScale();
}

void DressUIButtonAnimation::OnPointerDown(engine::PointerEvent&) {
    // Must come before the scaling, or the pressed size could be recorded as the resting one and
    // the release would not restore the button.
    Rest();
    if (Script) Script->SetIsUpdateNodeParentPosition(false);
    engine::Tweens::Scale(Target(), endScale, kPress);
}

void DressUIButtonAnimation::OnPointerUp(engine::PointerEvent&) {
    Rest();
    if (Script) Script->SetIsUpdateNodeParentPosition(true);
    engine::Tweens::Scale(Target(), startVec, kPress);
}

void DressUIButtonAnimation::OnPointerClick(engine::PointerEvent&) {
    if (!useClickSound) return;
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound("ButtonClick");
}

}  // namespace game
