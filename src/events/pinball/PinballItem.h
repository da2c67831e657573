#pragma once

#include "engine/Component.h"
#include "engine/PointerHandler.h"

namespace game {

class PinballPanel;

// The plunger's knob: a press on it pulls, the drag pulls further down, the release launches.
// With fewer balls than the bet the press pulls nothing and the release opens the ball shop.
class PinballItem : public engine::Behaviour, public engine::PointerHandler {
public:
    PinballPanel* Script = nullptr;
    bool IsEvent = false;
    bool IsPop = false;
    float PressPositionY = 0;

    PinballItem();
    PinballItem(const PinballItem& other);

    void Awake() override;
    void OnPointerDown(engine::PointerEvent& e) override;
    void OnBeginDrag(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnEndDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;
    void SetPosition(float y);
};

}  // namespace game
