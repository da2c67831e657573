#pragma once

#include "engine/Math.h"
#include "engine/Node.h"

namespace engine {

class Graphic;

enum class PointerEventKind {
    Down, Up, Click, InitializePotentialDrag, BeginDrag, Drag, EndDrag, Enter, Exit
};

constexpr unsigned PointerBit(PointerEventKind k) { return 1u << static_cast<unsigned>(k); }

// One graphic under a screen point, as the UI ray cast found it.
struct RaycastResult {
    NodeHandle node;
    Graphic* graphic = nullptr;  // valid for the frame of the cast only
    int sortingOrder = 0;
    int depth = 0;               // tree order within the cast; higher is drawn later
    Vec2 screenPosition{};
    bool valid() const { return static_cast<bool>(node); }
};

// What a pointer handler hears: where the pointer is, where it went down and what it hit.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{};
    Vec2 delta{};
    Vec2 pressPosition{};
    NodeHandle pointerPress;      // the handler that took the down
    NodeHandle rawPointerPress;   // the object under the pointer at the down
    NodeHandle pointerDrag;       // the handler that takes drags
    NodeHandle pointerEnter;      // the object the pointer is over
    bool dragging = false;
    bool eligibleForClick = false;
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    bool used = false;
};

}  // namespace engine
