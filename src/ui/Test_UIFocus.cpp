/*
 * Builds a button at start, when developer settings are enabled, whose click points the focus mask
 * at the chosen node.
 */
#include "ui/Test_UIFocus.h"

#include "core/DeveloperSettings.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace game {

void Test_UIFocus::Start() {
    if (!DeveloperSettings::Enabled()) return;
    engine::Node* button = node()->AddChild(kButtonName);
    button->SetAnchors({0, 1}, {0, 1});
    button->SetPivot({0, 1});
    button->SetSizeDelta({100, 20});
    button->AddComponent<engine::Image>();
    button->AddComponent<engine::Button>()->onClick().Add([this] { Focus(); });
    engine::Node* label = button->AddChild("text");
    // Anchored corner to corner, so the label stretches over the button.
    label->SetAnchors({0, 0}, {1, 1});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("聚焦");
    text->SetFontSize(14);
}

void Test_UIFocus::Focus() const {
    // The handle is resolved at click time, as the mask may be gone by then.
    if (UIFocus* mask = focus.get()) mask->FocusUI(needFocusRect.get(), 1);
}

}  // namespace game
