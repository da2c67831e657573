#pragma once

#include "engine/Component.h"

namespace game {

// Base of scene objects that take touches only when no UI control is under the finger.
// Whatever picks scene objects under the pointer calls the OnMouse entry points.
class OnMouseDO : public engine::Behaviour {
public:
    void OnMouseDown();
    void OnMouseUp();
    void OnMouseUpAsButton();
    void OnMouseDrag();

    virtual void OnMouseDownHandler() {}
    virtual void OnMouseUpHandler() {}
    virtual void OnMouseUpAsButtonHandler() {}
    virtual void OnMouseDragHandler() {}

    static bool IsPointerOverUi();
};

}  // namespace game
