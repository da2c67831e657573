#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/PointerHandler.h"

namespace game {

class ReplacementPanel;

// The area over the replacement panel's figure: a press, drag and release there turn the figure.
class RoleTurnArea : public engine::Behaviour, public engine::PointerHandler {
public:
    RoleTurnArea();
    RoleTurnArea(const RoleTurnArea&) = default;

    void SetPanel(ReplacementPanel& panel);

    void OnPointerDown(engine::PointerEvent& e) override;
    void OnDrag(engine::PointerEvent& e) override;
    void OnPointerUp(engine::PointerEvent& e) override;

private:
    engine::Handle<ReplacementPanel> panel_;
};

}  // namespace game
