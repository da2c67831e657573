#pragma once

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerHandler.h"

namespace game {

class DressPanel;

// A play-panel button that dips while held; holding it stops the house view from panning.
class DressUIButtonAnimation : public engine::Behaviour, public engine::PointerHandler {
public:
    bool useClickSound = true;
    bool useButtonTarge = false;
    DressPanel* Script = nullptr;
    engine::Vec3 endScale{0.85f, 0.85f, 0.85f};
    engine::Vec3 startVec{};
    int symbol = 1;

    DressUIButtonAnimation();
    DressUIButtonAnimation(const DressUIButtonAnimation& other);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void OnPointerClick(engine::PointerEvent& e) override;

private:
    engine::Node* Target() const;
    void Rest();
    bool rested_ = false;
};

}  // namespace game
