/*
 * Pointer drags become positions for the content node, and LateUpdate carries the motion on once
 * the drag has ended. Both paths compare the content's bounds with the viewport's, in the
 * viewport's space, and CalculateOffset gives the correction a move would need. During a drag
 * OnDrag places the content while LateUpdate samples its velocity; afterwards Settle spends that
 * velocity on inertia or the spring back. LateUpdate also compares the position with the last one
 * it saw, so listeners hear of a move whatever caused it.
 */
#include "engine/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/Time.h"

namespace engine {

namespace {

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float At(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Max(const Rect& r, int axis) { return axis == 0 ? r.xMax() : r.yMax(); }
float Size(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// How far the content follows a drag past its edge: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    // An empty view gives no stretch, which also keeps the division below defined.
    if (viewSize <= 0) return 0;
    // For an overshoot of 100 in a view of 200 this is (1 - 1 / 1.275) * 200, about 43. The sign
    // is kept, and the size approaches viewSize without passing it.
    return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target`; updates `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * dt;
    // Approximates exp(-x) with a fraction that stays between 0 and 1 for positive x, so a long
    // step damps harder instead of blowing up.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float out = target + (change + temp) * decay;
    if ((target - current > 0) == (out > target)) {  // overshot: stop at the target
        out = target;
        velocity = 0;
    }
    return out;
}

}  // namespace

ScrollRect::ScrollRect()
    : PointerHandler(PointerBit(PointerEventKind::InitializePotentialDrag) | PointerBit(PointerEventKind::BeginDrag) |
                     PointerBit(PointerEventKind::Drag) | PointerBit(PointerEventKind::EndDrag)) {}

// Velocity, drag state and the last seen position are not copied, so the copy starts at rest.
ScrollRect::ScrollRect(const ScrollRect& o)
    : Behaviour(o), PointerHandler(o), content_(o.content_), viewport_(o.viewport_), horizontal_(o.horizontal_), vertical_(o.vertical_), movement_(o.movement_), elasticity_(o.elasticity_),
      inertia_(o.inertia_), deceleration_(o.deceleration_) {}

Node* ScrollRect::content() const { return content_.Get(node()); }

void ScrollRect::SetContent(Node* n) {
    content_.Set(n);
    // Taking the new node's position as the last seen one keeps the swap itself from counting as
    // movement in LateUpdate.
    if (n) previous_ = n->anchoredPosition();
}

void ScrollRect::SetContentPath(std::string path) { content_.SetPath(std::move(path)); }

Node* ScrollRect::viewport() const {
    if (Node* v = viewport_.Get(node())) return v;
    return node();
}

void ScrollRect::SetViewport(Node* n) { viewport_.Set(n); }

void ScrollRect::SetViewportPath(std::string path) { viewport_.SetPath(std::move(path)); }

Rect ScrollRect::ViewBounds() const {
    const Node* v = viewport();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const Node* c = content();
    const Node* v = viewport();
    if (!c || !v) return {};
    Vec3 corners[4];
    c->GetWorldCorners(corners);
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = -lo;
    for (const Vec3& w : corners) {
        // Going through world space accounts for the content's own rotation and scale; the result
        // is the axis-aligned box around the four corners.
        const Vec2 p = v->InverseTransformPoint(w).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    Rect b{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    const Rect view = ViewBounds();
    // Content smaller than the view behaves as if it were the view's size, around its pivot.
    if (const float excess = view.width - b.width; excess > 0) { b.x -= excess * c->pivot().x; b.width = view.width; }
    // With a view of 200, content of 150 and a pivot of 0.5, y drops by 25 and the height becomes
    // 200, so the padding is split evenly.
    if (const float excess = view.height - b.height; excess > 0) { b.y -= excess * c->pivot().y; b.height = view.height; }
    return b;
}

// Returns what must be added, after moving the content by `delta`, to close a gap at a view edge.
// If the view starts at 0 and the moved content at 30, the offset is -30. ContentBounds pads to
// the view's size, so closing one gap does not open the opposite one. Locked axes and unrestricted
// movement give 0.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (movement_ == MovementType::Unrestricted) return offset;
    const Rect view = ViewBounds(), c = ContentBounds();
    const bool axes[2] = {horizontal_, vertical_};
    for (int a = 0; a < 2; ++a) {
        if (!axes[a]) continue;
        const float lo = Min(c, a) + At(delta, a), hi = Max(c, a) + At(delta, a);
        if (lo > Min(view, a)) At(offset, a) = Min(view, a) - lo;
        else if (hi < Max(view, a)) At(offset, a) = Max(view, a) - hi;
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
    Node* c = content();
    if (!c) return;
    const Vec2 now = c->anchoredPosition();
    // A locked axis keeps its present coordinate, so callers can pass both without checking the
    // flags.
    if (!horizontal_) p.x = now.x;
    if (!vertical_) p.y = now.y;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    if (p != now) c->SetAnchoredPosition(p);
}

Vec2 ScrollRect::PointerInViewport(Vec2 screenPos) const {
    const Node* v = viewport();
    return v ? v->InverseTransformPoint({screenPos.x, screenPos.y, 0}).xy() : screenPos;
}

// Stops coasting content before a drag begins, even if none follows.
void ScrollRect::OnInitializePotentialDrag(PointerEvent&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEvent& e) {
    const Node* c = content();
    if (!c || !isActiveAndEnabled()) return;
    // Both start points are kept so that OnDrag works from the total pointer travel and does not
    // accumulate rounding from event to event.
    pointerStart_ = PointerInViewport(e.position);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
    const Node* c = content();
    if (!dragging_ || !c) return;
    Vec2 pos = contentStart_ + (PointerInViewport(e.position) - pointerStart_);
    // The offset is for the move from the present position, not from where the drag started,
    // because ContentBounds measures the content where it is now.
    const Vec2 offset = CalculateOffset(pos - c->anchoredPosition());
    pos += offset;
    if (movement_ == MovementType::Elastic) {
        const Rect view = ViewBounds();
        // `pos` is already back at the edge, and subtracting the damped offset lets it out again:
        // an offset of -100 in a view of 200 leaves it about 43 past the edge.
        if (offset.x != 0) pos.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0) pos.y -= RubberDelta(offset.y, view.height);
    }
    SetContentPosition(pos);
}

void ScrollRect::OnEndDrag(PointerEvent&) { dragging_ = false; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

// Needs a content node, which LateUpdate checks first. A drag in progress owns the position, so
// nothing is moved then.
void ScrollRect::Settle(float dt) {
    const Node* c = content();
    const Vec2 offset = CalculateOffset({});
    if (dragging_ || (offset == Vec2{} && velocity_ == Vec2{})) return;
    Vec2 pos = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
        float& v = At(velocity_, a);
        if (movement_ == MovementType::Elastic && At(offset, a) != 0) {
            At(pos, a) = SmoothDamp(At(pos, a), At(pos, a) + At(offset, a), v, elasticity_, dt);
            if (std::fabs(v) < 1) v = 0;
        } else if (inertia_) {
            // The power makes the decay independent of the frame rate: at 0.135, half a second
            // keeps about 0.37 of the speed. Speeds below 1 snap to 0 so that coasting ends.
            v *= std::pow(deceleration_, dt);
            if (std::fabs(v) < 1) v = 0;
            At(pos, a) += v * dt;
        } else {
            v = 0;
        }
    }
    // Clamping comes after both axes have moved, so it corrects the final position.
    if (movement_ == MovementType::Clamped) pos += CalculateOffset(pos - c->anchoredPosition());
    SetContentPosition(pos);
}

void ScrollRect::LateUpdate() {
    const Node* c = content();
    const float dt = Time::unscaledDeltaTime();
    // Written as a negation so that NaN is rejected along with zero, before the division by dt
    // below.
    if (!c || !(dt > 0)) return;
    Settle(dt);
    const Vec2 now = c->anchoredPosition();
    // Blends in a tenfold share of dt, so 0.02 s takes 20% of the newest speed and 0.1 s or more
    // takes all of it. This must run before previous_ is updated.
    if (dragging_ && inertia_) velocity_ = Vec2::Lerp(velocity_, (now - previous_) / dt, std::min(1.0f, dt * 10));
    if (now != previous_) {
        previous_ = now;
        onValueChanged_.Invoke(normalizedPosition());
    }
}

float ScrollRect::NormalizedAxis(int axis) const {
    const Rect view = ViewBounds(), c = ContentBounds();
    const float hidden = Size(c, axis) - Size(view, axis);
    // With nothing hidden there is no range to divide by, so the answer is just 0 or 1 by which
    // side the content lies on.
    if (hidden <= 0.001f) return Min(view, axis) > Min(c, axis) ? 1.0f : 0.0f;
    return (Min(view, axis) - Min(c, axis)) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedAxis(p.x, 0);
    SetNormalizedAxis(p.y, 1);
}

void ScrollRect::SetNormalizedAxis(float value, int axis) {
    Node* c = content();
    if (!c || std::isnan(value)) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float hidden = Size(bounds, axis) - Size(view, axis);
    // With the view starting at 0, 300 hidden and a value of 0.5, the content's lower edge belongs
    // at -150. The value is not clamped here.
    const float targetMin = Min(view, axis) - value * hidden;
    Vec2 pos = c->anchoredPosition();
    const float moved = At(pos, axis) + targetMin - Min(bounds, axis);
    if (std::fabs(moved - At(pos, axis)) > 0.01f) {
        At(pos, axis) = moved;
        // Set directly, not through SetContentPosition, so a locked axis can still be moved from
        // code.
        c->SetAnchoredPosition(pos);
    }
    // Leftover speed would carry the content away from the requested position.
    At(velocity_, axis) = 0;
}

}  // namespace engine
