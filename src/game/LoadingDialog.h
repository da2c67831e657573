#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// What the loading scene's two dialogs share: finding their parts and popping up.
class LoadingDialog {
public:
    static engine::Text* FindText(const engine::Node& root, std::string_view path);
    static void SetText(engine::Text* text, const std::string& value);
    // Runs `handler` on clicks of the button at `path`; a missing button is a log line.
    static void OnClick(const engine::Node& root, std::string_view path, std::function<void()> handler);
    // "bg" grows from half size with an out-back ease and ends at exactly 1.
    static void ShowAni(const engine::Node& root);
};

}  // namespace game
