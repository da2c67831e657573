#pragma once

#include <string>
#include <string_view>

#include "engine/NodeRef.h"
#include "engine/Selectable.h"
#include "engine/Signal.h"

namespace engine {

class Text;

// A one-line text entry. Selecting it (a press on it) starts editing; the window sends the
// typed text through the event system; deselecting or submitting ends the edit.
class InputField : public Selectable {
public:
    InputField();
    InputField(const InputField& other);  // listeners stay with the original; the label is found again

    const std::string& text() const { return text_; }
    // Cut to the character limit; listeners hear a change.
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    // In characters; 0 means no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // The label that shows the text, kept in step with it.
    Text* textComponent() const;
    void SetTextComponent(Text* t);
    void SetTextComponentPath(std::string path);
    bool isFocused() const { return focused_; }

    void ActivateInputField();
    void DeactivateInputField();

    Signal<const std::string&>& onValueChanged() { return onValueChanged_; }
    Signal<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnSelect() override;
    void OnDeselect() override;
    void OnTextInput(std::string_view utf8) override;
    void OnBackspace() override;
    void OnSubmit() override;
    void OnDisable() override;

private:
    void Apply(std::string text, bool notify);

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    NodeRef textComponent_;
    Signal<const std::string&> onValueChanged_;
    Signal<const std::string&> onEndEdit_;
};

}  // namespace engine
