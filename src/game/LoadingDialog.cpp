#include "game/LoadingDialog.h"

#include "engine/Button.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Text.h"
#include "engine/Tweens.h"

namespace game {

engine::Text* LoadingDialog::FindText(const engine::Node& root, std::string_view path) {
    engine::Node* node = root.Find(path);
    engine::Text* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) engine::Log::Error("Loading: ", root.name(), " has no text at ", path);
    return text;
}

void LoadingDialog::SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

void LoadingDialog::OnClick(const engine::Node& root, std::string_view path, std::function<void()> handler) {
    engine::Node* node = root.Find(path);
    engine::Button* button = node ? node->GetComponent<engine::Button>() : nullptr;
    if (!button) {
        engine::Log::Error("Loading: ", root.name(), " has no button at ", path);
        return;
    }
    button->onClick().Add(std::move(handler));
}

void LoadingDialog::ShowAni(const engine::Node& root) {
    engine::Node* bg = root.Find("bg");
    if (!bg) return;
    engine::Tweens::Kill(bg);
    bg->SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Tweens::Scale(bg, 1.0f, 0.4f).SetEase(engine::Ease::OutBack).OnComplete([bg] {
        engine::Tweens::Kill(bg);
        bg->SetLocalScale({1, 1, 1});
    });
}

}  // namespace game
