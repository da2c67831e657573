#pragma once

#include <functional>

#include "engine/Math.h"
#include "ui/NodeLookup.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

// The top bar's four zones sliding off and back on screen, and the settings column folding
// open and shut.
class TopBarMotion {
public:
    static const PartTable<TopBarMotion>& Parts();

    engine::Node* Top = nullptr;
    engine::Node* Left = nullptr;
    engine::Node* Right = nullptr;
    engine::Node* Bottom = nullptr;
    engine::Node* UpdownIcon = nullptr;
    engine::Node* SetMaskRect = nullptr;
    engine::Node* SetBlack = nullptr;
    bool IsExpand = false;

    // The zones slide in on a canvas of `size`; `done` runs once the top zone is in place.
    void SlideIn(engine::Vec2 size, bool isOnlyTop, std::function<void()> done);
    // The zones slide out; `done` runs once the left zone is out.
    void SlideOut(engine::Vec2 size, std::function<void()> done);
    void SetShown(bool shown);
    void KillFold(bool expanded);
    void Expand();
    void Recover();
};

}  // namespace game
