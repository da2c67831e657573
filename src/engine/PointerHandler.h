#pragma once

#include "engine/PointerEvent.h"

namespace engine {

// Mixed into a behaviour that takes pointer events. The constructor names the events the
// handler takes (PointerBit(...) | ...): an event bubbles up the parent chain to the first
// node with an active handler for that kind, so a button inside a scroll view gives clicks
// to the button and drags to the scroll view.
class PointerHandler {
public:
    explicit PointerHandler(unsigned handledKinds) : handled_(handledKinds) {}
    virtual ~PointerHandler() = default;

    bool Handles(PointerEventKind kind) const { return (handled_ & PointerBit(kind)) != 0; }

    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnInitializePotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnPointerEnter(PointerEvent&) {}
    virtual void OnPointerExit(PointerEvent&) {}

protected:
    PointerHandler(const PointerHandler&) = default;

private:
    unsigned handled_;
};

}  // namespace engine
