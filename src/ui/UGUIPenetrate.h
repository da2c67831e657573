#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "engine/PointerHandler.h"
#include "ui/UIFocus.h"

namespace engine {
class Camera;
}

namespace game {

// On the focus mask: presses inside the hole go on to the control under the mask, presses
// elsewhere stop here.
class UGUIPenetrate : public engine::Behaviour, public engine::PointerHandler {
public:
    UGUIPenetrate();
    UGUIPenetrate(const UGUIPenetrate& other) = default;

    engine::Handle<game::UIFocus> UIFocus;
    engine::NodeHandle ParentRect;
    const engine::Camera* UICamera = nullptr;

    void OnPointerClick(engine::PointerEvent& e) override { Penetrate(engine::PointerEventKind::Click, e); }
    void OnPointerDown(engine::PointerEvent& e) override { Penetrate(engine::PointerEventKind::Down, e); }
    void OnPointerUp(engine::PointerEvent& e) override { Penetrate(engine::PointerEventKind::Up, e); }
    engine::Vec2 ScreenPointToAnchoredPosition(engine::Vec2 screenPoint) const;

private:
    void Penetrate(engine::PointerEventKind kind, engine::PointerEvent& e) const;
};

}  // namespace game
