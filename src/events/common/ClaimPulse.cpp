/*
 * Builds an endless tween sequence in which a button and its optional overlay change together, 0.8
 * s out and 0.8 s back.
 */
#include "events/common/ClaimPulse.h"

#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Tweens.h"

namespace game {
namespace {

constexpr float kPulse = 0.8f;

}  // namespace

void ClaimPulse::Start(engine::Node* button, engine::Image* overlay) {
    if (!button) return;
    auto seq = engine::Tweens::Sequence();
    seq.Append(engine::Tweens::Scale(button, 1.1f, kPulse).SetEase(engine::Ease::Linear));
    // Join runs the fade alongside the scale just appended; without an overlay the button still
    // pulses.
    if (overlay) seq.Join(engine::Tweens::ColorTo(overlay, engine::Color{0, 0, 0, 0}, kPulse).SetEase(engine::Ease::Linear));
    seq.Append(engine::Tweens::Scale(button, 1, kPulse).SetEase(engine::Ease::Linear));
    if (overlay) seq.Join(engine::Tweens::ColorTo(overlay, engine::Color{0, 0, 0, 0.2f}, kPulse).SetEase(engine::Ease::Linear));
    seq.SetLoops(-1);
}

}  // namespace game
