/*
 * Replays queued pointer calls as events on nodes, once per frame. Process takes the queue in
 * order, updates the state kept for each pointer id, and hands over to HandleDown, HandleMove or
 * HandleUp. Those raycast at the new position, update the hover, and send events through
 * FindHandler and ExecuteOn. Text, backspace and submit skip the queue and go straight to the
 * selected node.
 */
#include "engine/EventSystem.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "engine/SafeCall.h"
#include "engine/Selectable.h"
#include "engine/UiRaycaster.h"
#include "engine/WorldRaycaster.h"

namespace engine {

namespace {

void Dispatch(PointerHandler& h, PointerEventKind kind, PointerEvent& e) {
    switch (kind) {
        case PointerEventKind::Down: h.OnPointerDown(e); break;
        case PointerEventKind::Up: h.OnPointerUp(e); break;
        case PointerEventKind::Click: h.OnPointerClick(e); break;
        case PointerEventKind::InitializePotentialDrag: h.OnInitializePotentialDrag(e); break;
        case PointerEventKind::BeginDrag: h.OnBeginDrag(e); break;
        case PointerEventKind::Drag: h.OnDrag(e); break;
        case PointerEventKind::EndDrag: h.OnEndDrag(e); break;
        case PointerEventKind::Enter: h.OnPointerEnter(e); break;
        case PointerEventKind::Exit: h.OnPointerExit(e); break;
    }
}

// The active handlers of that kind on the node itself.
std::vector<std::shared_ptr<Component>> HandlersOn(const Node& node, PointerEventKind kind) {
    // Holding shared pointers keeps each handler alive while the list is being called, even if an
    // earlier handler removes it from its node.
    std::vector<std::shared_ptr<Component>> out;
    if (!node.activeInHierarchy() || node.destroyed()) return out;
    for (const auto& c : node.components()) {
        // The cast to Behaviour is valid only after the isBehaviour test, so the order matters.
        if (!c->isBehaviour() || !static_cast<const Behaviour&>(*c).isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && h->Handles(kind)) out.push_back(c);
    }
    return out;
}

// Sends to every handler of that kind on the node; false when it has none.
bool ExecuteOn(Node* node, PointerEventKind kind, PointerEvent& e) {
    // Callers pass what a handle yields, which may be null, so a null node simply means nobody
    // took the event.
    if (!node) return false;
    const auto handlers = HandlersOn(*node, kind);
    for (const auto& c : handlers)
        SafeCall("pointer handler", [&] { Dispatch(*dynamic_cast<PointerHandler*>(c.get()), kind, e); });
    return !handlers.empty();
}

// The node and its ancestors, as handles: enter and exit handlers may destroy nodes at once.
std::vector<NodeHandle> Chain(Node* n) {
    // Ordered from the node itself up to the root; UpdateHover depends on this.
    std::vector<NodeHandle> out;
    for (; n; n = n->parent()) out.push_back(n->handle());
    return out;
}

bool Contains(const std::vector<NodeHandle>& chain, const NodeHandle& n) {
    return std::find(chain.begin(), chain.end(), n) != chain.end();
}

}  // namespace

EventSystem& EventSystem::Get() {
    static EventSystem system;
    // Tested on each call, so the stage is put back if it has been emptied.
    if (!Engine::Get().HasStage(FrameStage::Input))
        Engine::Get().SetStage(FrameStage::Input, [] { EventSystem::Get().Process(); });
    return system;
}

void EventSystem::PointerDown(int id, Vec2 pos) { Enqueue(Call::Down, id, pos); }
void EventSystem::PointerMove(int id, Vec2 pos) { Enqueue(Call::Move, id, pos); }
void EventSystem::PointerUp(int id, Vec2 pos) { Enqueue(Call::Up, id, pos); }

void EventSystem::Enqueue(Call call, int id, Vec2 pos) {
    // Stopped here, before a NaN or infinity can enter the deltas and drag distances.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) {
        Log::Warning("EventSystem: pointer ", id, " at a position that is not a number; ignored");
        return;
    }
    queue_.push_back({call, id, pos});
}

// With nothing selected the text is dropped.
void EventSystem::TypeText(std::string_view utf8) {
    if (Node* n = selected())
        for (Selectable* s : n->GetComponents<Selectable>()) s->OnTextInput(utf8);
}

void EventSystem::Backspace() {
    if (Node* n = selected())
        for (Selectable* s : n->GetComponents<Selectable>()) s->OnBackspace();
}

void EventSystem::Submit() {
    if (Node* n = selected())
        for (Selectable* s : n->GetComponents<Selectable>()) s->OnSubmit();
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vec2 screenPos) const {
    auto hits = UiRaycaster::RaycastAll(screenPos);
    // The scene is tried only when no UI is hit, so UI covers whatever lies behind it.
    return hits.empty() ? WorldRaycaster::RaycastAll(screenPos) : hits;
}

bool EventSystem::IsPointerOverUi(Vec2 screenPos) const { return !UiRaycaster::RaycastAll(screenPos).empty(); }

Node* EventSystem::FindHandler(Node* target, PointerEventKind kind) {
    // A node whose handlers are all disabled is passed over, and the event goes on to its
    // ancestors.
    for (Node* n = target; n; n = n->parent())
        if (!HandlersOn(*n, kind).empty()) return n;
    return nullptr;
}

Node* EventSystem::ExecutePointerEvent(Node* target, PointerEventKind kind, PointerEvent& event) {
    Node* handler = FindHandler(target, kind);
    ExecuteOn(handler, kind, event);
    return handler;
}

void EventSystem::SetSelected(Node* node) {
    Node* old = selected_.get();
    if (old == node) return;
    // Stored before the callbacks run, so an OnDeselect that asks for the selection already sees
    // the new node.
    selected_ = node ? node->handle() : NodeHandle();
    if (old)
        for (Selectable* s : old->GetComponents<Selectable>()) SafeCall("OnDeselect", [&] { s->OnDeselect(); });
    if (node)
        for (Selectable* s : node->GetComponents<Selectable>()) SafeCall("OnSelect", [&] { s->OnSelect(); });
}

// Points into the pointer map, so it must not be kept: the entry is erased when the pointer lifts.
const PointerEvent* EventSystem::pointer(int id) const {
    const auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second.event;
}

bool EventSystem::AnyPointerDown() const {
    for (const auto& [id, state] : pointers_)
        if (state.down) return true;
    // A queued up does not cancel a queued down, so a quick tap still waiting for the input stage
    // counts as a press.
    for (const Queued& q : queue_)
        if (q.call == Call::Down) return true;
    return false;
}

// With multi-touch off, the first pointer down shuts out the others until it lifts.
bool EventSystem::Accepts(const Queued& q) const {
    if (Input::multiTouchEnabled()) return true;
    for (const auto& [id, state] : pointers_)
        if (state.down && id != q.id) return false;  // another pointer came first
    // Refuses the up of a press that was itself refused. If pointer 1 goes down while 0 is held
    // and 0 then lifts, the later up of 1 has no press to end.
    return q.call != Call::Up || (pointers_.count(q.id) && pointers_.at(q.id).down);
}

void EventSystem::Process() {
    Input::BeginFrame();
    // The queue is taken over first, so calls a handler makes meanwhile wait for the next frame
    // and cannot disturb this loop.
    const auto calls = std::move(queue_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly.
    queue_.clear();
    for (const Queued& q : calls) {
        if (!Accepts(q)) continue;
        // Creates the state on an id's first call. Map references survive other insertions, so e
        // stays valid until its own entry is erased.
        PointerState& state = pointers_[q.id];
        PointerEvent& e = state.event;
        e.pointerId = q.id;
        // Needs the previous position, so it comes before the assignment below. Going from (10,5)
        // to (13,9) gives (3,4); a down starts from zero.
        e.delta = q.call == Call::Down ? Vec2{} : q.pos - e.position;
        e.position = q.pos;
        e.used = false;
        if (q.call == Call::Down) {
            if (state.down) HandleUp(e);  // a lost up: end the old press first
            state.down = true;
            Input::OnPointerDown(q.id, q.pos);
            HandleDown(e);
        } else if (q.call == Call::Move) {
            Input::OnPointerMove(q.id, q.pos);
            HandleMove(e, state.down);
        } else if (state.down) {
            Input::OnPointerUp(q.id, q.pos);
            HandleUp(e);
            // Must follow HandleUp, because e lives inside the erased entry.
            pointers_.erase(q.id);
        }
    }
}

void EventSystem::UpdateHit(PointerEvent& e) const {
    const auto hits = RaycastAll(e.position);
    // Only the first hit counts. With none, the result is blanked so that the last node is not
    // kept.
    e.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();
}

// Ancestors common to both nodes hear nothing. Moving between siblings A and B under a panel sends
// Exit to A and Enter to B, and the panel stays entered.
void EventSystem::UpdateHover(PointerEvent& e, Node* over) {
    Node* old = e.pointerEnter.get();
    if (old == over) return;
    const std::vector<NodeHandle> oldChain = Chain(old), newChain = Chain(over);
    e.pointerEnter = over ? over->handle() : NodeHandle();
    for (const NodeHandle& n : oldChain)
        if (!Contains(newChain, n)) ExecuteOn(n.get(), PointerEventKind::Exit, e);
    // Exits ran from the innermost node outwards; enters run the other way, outermost first.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
        if (!Contains(oldChain, *it)) ExecuteOn(it->get(), PointerEventKind::Enter, e);
}

// Pressing where no node up the chain is selectable clears the selection.
void EventSystem::SelectUnder(Node* over) {
    Node* n = over;
    while (n && !n->GetComponent<Selectable>()) n = n->parent();
    SetSelected(n);
}

void EventSystem::HandleDown(PointerEvent& e) {
    e.pressPosition = e.position;
    e.eligibleForClick = true;
    e.dragging = false;
    UpdateHit(e);
    e.pointerPressRaycast = e.pointerCurrentRaycast;
    // Kept as a handle and read again for each use, since the hover, selection and down callbacks
    // in between may destroy the node.
    const NodeHandle over = e.pointerCurrentRaycast.node;
    UpdateHover(e, over.get());
    SelectUnder(over.get());
    Node* pressed = FindHandler(over.get(), PointerEventKind::Down);
    e.pointerPress = pressed ? pressed->handle() : NodeHandle();
    ExecuteOn(pressed, PointerEventKind::Down, e);
    // When nothing takes the down, the click handler becomes the pressed node, so a control that
    // handles only clicks can still be clicked in HandleUp.
    if (!pressed) {
        Node* click = FindHandler(over.get(), PointerEventKind::Click);
        e.pointerPress = click ? click->handle() : NodeHandle();
    }
    e.rawPointerPress = over;
    // Searched separately from the press, so a button inside a scrolling list can hold the press
    // while the list holds the drag.
    Node* drag = FindHandler(over.get(), PointerEventKind::Drag);
    e.pointerDrag = drag ? drag->handle() : NodeHandle();
    ExecuteOn(drag, PointerEventKind::InitializePotentialDrag, e);
}

void EventSystem::HandleMove(PointerEvent& e, bool down) {
    UpdateHit(e);
    UpdateHover(e, e.pointerCurrentRaycast.node.get());
    if (down) ProcessDrag(e);
}

void EventSystem::ProcessDrag(PointerEvent& e) {
    if (!e.pointerDrag) return;
    // Measured from the press point, not from the last move. With a threshold of 10 and a press at
    // (0,0), (6,0) starts nothing and (6,8) starts the drag.
    if (!e.dragging && Vec2::Distance(e.pressPosition, e.position) >= dragThreshold_) {
        ExecuteOn(e.pointerDrag.get(), PointerEventKind::BeginDrag, e);
        e.dragging = true;
    }
    if (!e.dragging) return;
    // When another node holds the press, it gets its up now and loses the click. Clearing the
    // handle keeps this from running again on later moves.
    if (e.pointerPress && e.pointerPress.get() != e.pointerDrag.get()) {
        ExecuteOn(e.pointerPress.get(), PointerEventKind::Up, e);  // the drag takes over: no click
        e.eligibleForClick = false;
        e.pointerPress = e.rawPointerPress = NodeHandle();
    }
    // The move that starts a drag also sends its first Drag.
    ExecuteOn(e.pointerDrag.get(), PointerEventKind::Drag, e);
}

// Handlers may destroy nodes at once, so nodes are read again from their handles after each call.
void EventSystem::HandleUp(PointerEvent& e) {
    UpdateHit(e);
    ExecuteOn(e.pointerPress.get(), PointerEventKind::Up, e);
    Node* press = e.pointerPress.get();
    // The release must lead to the same click handler as the press, so sliding off a button before
    // lifting gives no click.
    if (press && e.eligibleForClick && FindHandler(e.pointerCurrentRaycast.node.get(), PointerEventKind::Click) == press)
        ExecuteOn(press, PointerEventKind::Click, e);
    if (e.dragging) ExecuteOn(e.pointerDrag.get(), PointerEventKind::EndDrag, e);
    // Cleared only after the up, click and end-drag handlers, which can still read these fields.
    e.pointerPress = e.rawPointerPress = e.pointerDrag = NodeHandle();
    e.dragging = false;
    e.eligibleForClick = false;
    UpdateHover(e, nullptr);  // a finger that lifts leaves what it was over
}

// Drops the state silently: no exit, up or deselect is sent. The input stage stays installed.
void EventSystem::Reset() {
    queue_.clear();
    pointers_.clear();
    selected_ = NodeHandle();
    dragThreshold_ = kDefaultDragThreshold;
    Input::Reset();
}

}  // namespace engine
