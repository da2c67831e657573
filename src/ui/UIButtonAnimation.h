#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace engine {
class Node;
}

namespace game {

// Press feedback: the button shrinks while held and plays the click sound when clicked.
// Panels disable it with the button so a disabled button gives no feedback.
class UIButtonAnimation : public engine::Behaviour, public engine::PointerHandler {
public:
    static constexpr float kPressTime = 0.05f;

    UIButtonAnimation();
    UIButtonAnimation(const UIButtonAnimation& other) = default;

    bool useClickSound = true;
    bool useButtonTarge = false;
    engine::Vec3 endScale{0.85f, 0.85f, 0.85f};
    // Zero means: the scale the object has at start.
    engine::Vec3 startVec{};

    void Start() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

private:
    engine::Node* Target() const;
};

}  // namespace game
