#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Node.h"
#include "ui/UIFocus.h"

namespace game {

// A developer's check of the focus mask: a small button in the screen's top-left corner that
// puts the hole over `needFocusRect`. It shows only while the developer setting is on.
class Test_UIFocus : public engine::Behaviour {
public:
    static constexpr const char* kButtonName = "FocusTestBtn";

    engine::NodeHandle needFocusRect;
    engine::Handle<UIFocus> focus;

    void Start() override;

private:
    void Focus() const;
};

}  // namespace game
