/*
 * Scales a node down on press and back on release, and plays a sound on click. The scale to return
 * to is taken once in Start, while the node to scale is looked up again at each event.
 */
#include "ui/UIButtonAnimation.h"

#include "core/SoundManager.h"
#include "engine/Graphic.h"
#include "engine/Node.h"
#include "engine/Selectable.h"
#include "engine/Tweens.h"

namespace game {

using engine::PointerBit;
using engine::PointerEventKind;

UIButtonAnimation::UIButtonAnimation()
    : PointerHandler(PointerBit(PointerEventKind::Down) | PointerBit(PointerEventKind::Up) |
                     PointerBit(PointerEventKind::Click)) {}

void UIButtonAnimation::Start() {
    // A startVec set beforehand is kept; it must be filled before the first release, which would
    // otherwise scale the node to zero.
    if (startVec == engine::Vec3{}) startVec = node()->localScale();
}

void UIButtonAnimation::OnPointerDown(engine::PointerEvent&) { engine::Tweens::Scale(Target(), endScale, kPressTime); }

void UIButtonAnimation::OnPointerUp(engine::PointerEvent&) { engine::Tweens::Scale(Target(), startVec, kPressTime); }

void UIButtonAnimation::OnPointerClick(engine::PointerEvent&) {
    if (useClickSound) SoundManager::getInstance()->PlaySound("ButtonClick");
}

// Falls back to its own node when there is no Selectable or it has no graphic, so the result is
// usable as a tween target.
engine::Node* UIButtonAnimation::Target() const {
    if (!useButtonTarge) return node();
    const auto* button = node()->GetComponent<engine::Selectable>();
    const engine::Graphic* graphic = button ? button->targetGraphic() : nullptr;
    return graphic ? graphic->node() : node();
}

}  // namespace game
