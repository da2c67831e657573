/*
 * Turns polled touches into pans and zooms of Script's house view. Each frame's positions are
 * compared with those stored the frame before, and the difference goes to Script as an offset or a
 * uniform scale. A held mouse button without touches updates the pointer and click state but moves
 * nothing.
 */
#include "events/dress/DressEvent.h"

#include "engine/Input.h"
#include "events/dress/DressPanel.h"
#include "events/dress/DressRules.h"

namespace game {
namespace {

engine::Vec3 At(engine::Vec2 p) { return {p.x, p.y, 0}; }

engine::Vec2 Flat(engine::Vec3 p) { return {p.x, p.y}; }

}  // namespace

void DressEvent::Update() {
    if (!IsUpdate || !Script) return;
    using engine::Input;
    const bool mouse = Input::GetMouseButton(0);
    const int touches = Input::touchCount();
    // The first frame after release clears IsEvent alone, so the click state and positions stay
    // readable until the next idle frame resets them.
    if (!mouse && touches == 0 && IsEvent) {
        IsEvent = false;
        return;
    }
    if (!mouse && touches != 1 && touches != 2) {
        IsEvent = IsClick = IsSingle = IsDouble = false;
        UpdatePosition = ClickPosition = {};
        return;
    }
    const engine::Vec3 pointer = At(touches > 0 ? Input::GetTouch(0).position : Input::mousePosition());
    if (!IsEvent) {
        IsClick = true;
        ClickPosition = pointer;
    }
    IsEvent = true;
    UpdatePosition = pointer;
    if (touches == 2) {
        IsClick = false;
        const engine::Vec3 a = At(Input::GetTouch(0).position);
        const engine::Vec3 b = At(Input::GetTouch(1).position);
        // The first two-finger frame stores its own points as the previous ones, so the zoom
        // starts from an unchanged finger distance.
        if (!IsDouble) {
            IsDouble = true;
            DoublePosition = {a, b};
        }
        UpdateScale(a, b);
        DoublePosition = {a, b};
        // Makes a finger that stays down start its pan afresh instead of from a position stored
        // before the pinch.
        IsSingle = false;
        return;
    }
    if (touches == 1) {
        if (!IsSingle) {
            IsSingle = true;
            SinglePosition = pointer;
        }
        UpdateMove(pointer, false);
        SinglePosition = pointer;
        IsDouble = false;
    }
}

void DressEvent::UpdateMove(engine::Vec3 position, bool) {
    Script->UpdateNodeParentPosition(position.x - SinglePosition.x, position.y - SinglePosition.y);
}

void DressEvent::UpdateScale(engine::Vec3 first, engine::Vec3 second) {
    const float scale = DressRules::PinchScale(Script->GetNodeScale(), Flat(DoublePosition[0]), Flat(DoublePosition[1]),
                                               Flat(first), Flat(second));
    Script->SetNodeScale({scale, scale, scale});
}

}  // namespace game
