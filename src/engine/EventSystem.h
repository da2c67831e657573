#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/PointerEvent.h"

namespace engine {

class Node;

// Turns the host's pointer calls into pointer events for the UI. The calls are queued and
// handled in the input stage of the next frame, in order. An event goes to the object under
// the pointer and bubbles up the parent chain to the first node that takes that kind.
// A click is an up over the handler that took the down, with no drag started in between;
// a drag starts once the pointer has moved the drag threshold from where it went down and
// only when something under it takes drags.
class EventSystem {
public:
    static constexpr float kDefaultDragThreshold = 10;

    // The one event system; the first call installs the input stage.
    static EventSystem& Get();

    void PointerDown(int id, Vec2 screenPos);
    void PointerMove(int id, Vec2 screenPos);
    void PointerUp(int id, Vec2 screenPos);
    // Keyboard input for the selected control (an input field).
    void TypeText(std::string_view utf8);
    void Backspace();
    void Submit();

    float dragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float px) { dragThreshold_ = px >= 0 ? px : 0; }

    // UI graphics under the point; scene touch boxes through the main camera when there are none.
    std::vector<RaycastResult> RaycastAll(Vec2 screenPos) const;
    bool IsPointerOverUi(Vec2 screenPos) const;
    // Sends an event to `target`, or to the first node above it that takes that kind;
    // returns the node that took it, or null. This is how a mask passes a click on.
    static Node* ExecutePointerEvent(Node* target, PointerEventKind kind, PointerEvent& event);
    // The nearest node at or above `target` with an active handler of that kind.
    static Node* FindHandler(Node* target, PointerEventKind kind);

    Node* selected() const { return selected_.get(); }
    void SetSelected(Node* node);
    // The state of a pointer that is down or hovering; null when unknown.
    const PointerEvent* pointer(int id) const;
    // A finger is on the screen (or a press is queued for the next input stage).
    bool AnyPointerDown() const;

    // The input stage: handles the queued calls.
    void Process();
    // Forgets pointers, queue and selection and restores the defaults (tests).
    void Reset();

private:
    enum class Call { Down, Move, Up };
    struct Queued {
        Call call;
        int id;
        Vec2 pos;
    };
    struct PointerState {
        PointerEvent event;
        bool down = false;
    };

    EventSystem() = default;
    void Enqueue(Call call, int id, Vec2 pos);
    bool Accepts(const Queued& q) const;
    void HandleDown(PointerEvent& e);
    void HandleMove(PointerEvent& e, bool down);
    void HandleUp(PointerEvent& e);
    void UpdateHit(PointerEvent& e) const;
    void UpdateHover(PointerEvent& e, Node* over);
    void ProcessDrag(PointerEvent& e);
    void SelectUnder(Node* over);

    std::vector<Queued> queue_;
    std::map<int, PointerState> pointers_;
    NodeHandle selected_;
    float dragThreshold_ = kDefaultDragThreshold;
};

}  // namespace engine
