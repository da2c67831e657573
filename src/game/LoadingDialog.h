#pragma once

namespace engine {
class Node;
}  // namespace engine

namespace game {

// What the loading scene's two dialogs share: popping up.
class LoadingDialog {
public:
    // "bg" grows from half size with an out-back ease and ends at exactly 1.
    static void ShowAni(const engine::Node& root);
};

}  // namespace game
