#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Node.h"
#include "engine/NodeRef.h"
#include "engine/PointerHandler.h"
#include "engine/Signal.h"

namespace engine {

// Scrolls a content node inside a viewport by dragging, with inertia after release and,
// when the content is dragged past its edges, an elastic pull back or a hard clamp.
// The content is expected to be a child of the viewport (the usual set-up).
class ScrollRect : public Behaviour, public PointerHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect();
    ScrollRect(const ScrollRect& other);  // listeners stay with the original; nodes are found again

    Node* content() const;
    void SetContent(Node* n);
    // Paths from this node (see NodeRef).
    void SetContentPath(std::string path);
    // The viewport; this node when unset.
    Node* viewport() const;
    void SetViewport(Node* n);
    void SetViewportPath(std::string path);

    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    MovementType movementType() const { return movement_; }
    void SetMovementType(MovementType m) { movement_ = m; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float e) { elasticity_ = e > 0 ? e : 0; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // Share of the speed kept after one second.
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float r) { deceleration_ = Clamp01(r); }
    Vec2 velocity() const { return velocity_; }
    void SetVelocity(Vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    // 0 left or bottom, 1 right or top.
    Vec2 normalizedPosition() const { return {NormalizedAxis(0), NormalizedAxis(1)}; }
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() const { return NormalizedAxis(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(v, 0); }
    float verticalNormalizedPosition() const { return NormalizedAxis(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(v, 1); }
    Signal<Vec2>& onValueChanged() { return onValueChanged_; }

    void OnInitializePotentialDrag(PointerEvent& e) override;
    void OnBeginDrag(PointerEvent& e) override;
    void OnDrag(PointerEvent& e) override;
    void OnEndDrag(PointerEvent& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;  // in the viewport's space, padded to at least the view's size
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 anchored);
    void Settle(float dt);
    Vec2 PointerInViewport(Vec2 screenPos) const;
    float NormalizedAxis(int axis) const;
    void SetNormalizedAxis(float value, int axis);

    NodeRef content_, viewport_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movement_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    Vec2 velocity_{};
    bool dragging_ = false;
    Vec2 pointerStart_{};
    Vec2 contentStart_{};
    Vec2 previous_{};
    Signal<Vec2> onValueChanged_;
};

}  // namespace engine
