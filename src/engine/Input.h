#pragma once

#include <vector>

#include "engine/Math.h"

namespace engine {

// Pointer state for polling, as of the current frame. The event system feeds it from the
// host's pointer calls; mouse button 0 is the first pointer, held or not.
class Input {
public:
    enum class TouchPhase { Began, Moved, Stationary, Ended };
    struct Touch {
        int fingerId = 0;
        Vec2 position{};
        Vec2 deltaPosition{};
        TouchPhase phase = TouchPhase::Began;
    };

    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);  // went down this frame
    static bool GetMouseButtonUp(int button);    // came up this frame
    static Vec2 mousePosition();
    static int touchCount();
    static Touch GetTouch(int index);  // a default touch (and a log line) when out of range
    // Off: only the first pointer down counts until it comes up.
    static bool multiTouchEnabled();
    static void SetMultiTouchEnabled(bool on);

    // Called by the event system.
    static void BeginFrame();
    static void OnPointerDown(int id, Vec2 pos);
    static void OnPointerMove(int id, Vec2 pos);
    static void OnPointerUp(int id, Vec2 pos);
    // Mouse wheel notches (positive away from the user); they count in the next frame.
    static void OnScroll(float notches);
    static float scrollDelta();
    // Whether a mouse drives the pointer (a desktop window): gestures of two fingers are out
    // of reach there, and the wheel stands in for them. Set by the host; a reset keeps it.
    static bool mousePresent();
    static void SetMousePresent(bool present);
    static void Reset();

private:
    static Touch* FindTouch(int id);
};

}  // namespace engine
