#include "engine/InputField.h"

#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Utf8.h"

namespace engine {

InputField::InputField() : Selectable(PointerBit(PointerEventKind::Click)) {}

InputField::InputField(const InputField& other)
    : Selectable(other), text_(other.text_), characterLimit_(other.characterLimit_),
      textComponent_(other.textComponent_) {}

void InputField::SetText(std::string text) { Apply(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Apply(std::move(text), false); }

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = limit > 0 ? limit : 0;
    Apply(text_, true);
}

Text* InputField::textComponent() const {
    const Node* n = textComponent_.Get(node());
    return n ? n->GetComponent<Text>() : nullptr;
}

void InputField::SetTextComponent(Text* t) {
    textComponent_.Set(t ? t->node() : nullptr);
    if (t) t->SetText(text_);
}

void InputField::SetTextComponentPath(std::string path) { textComponent_.SetPath(std::move(path)); }

void InputField::Apply(std::string text, bool notify) {
    if (characterLimit_ > 0 && Utf8::Length(text) > static_cast<size_t>(characterLimit_))
        text = Utf8::Truncate(text, static_cast<size_t>(characterLimit_));
    if (text == text_) return;
    text_ = std::move(text);
    if (Text* t = textComponent()) t->SetText(text_);
    if (notify) onValueChanged_.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (IsInteractable()) focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.Invoke(text_);
}

void InputField::OnSelect() { ActivateInputField(); }
void InputField::OnDeselect() { DeactivateInputField(); }
void InputField::OnSubmit() { DeactivateInputField(); }

void InputField::OnTextInput(std::string_view utf8) {
    if (!focused_) return;
    std::string typed;
    for (char c : utf8)
        if (c != '\n' && c != '\r') typed.push_back(c);  // one line only
    SetText(text_ + typed);
}

void InputField::OnBackspace() {
    if (!focused_ || text_.empty()) return;
    std::u32string chars = Utf8::Decode(text_);
    chars.pop_back();
    SetText(Utf8::Encode(chars));
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

}  // namespace engine
