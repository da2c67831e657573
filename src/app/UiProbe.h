#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace app {

// What the runner and the test fixture need to see and touch the UI from outside: canvas
// roots, a node's text and screen centre, pointer input, and the settings store.
class UiProbe {
public:
    static std::vector<engine::Node*> CanvasRoots();
    // A UI rect's centre, or a scene object's position through the main camera.
    static engine::Vec2 ScreenCentre(const engine::Node& node);
    // A node inside a scroll list whose centre lies outside the list's viewport: the list is
    // scrolled (as far as it goes) to bring it to the middle, as the player would drag it into
    // view before touching it. Returns whether it moved a list.
    static bool ScrollIntoView(const engine::Node& node);
    static std::string TextOf(const engine::Node& node);
    // One active node a line, indented by depth; `sprites` adds each image's sprite in brackets.
    static void WriteTree(const engine::Node& node, std::ostream& out, int depth = 0, bool sprites = false);
    // `finger` 0 is the mouse or the first touch; others are further fingers on the screen.
    static void PointerDown(engine::Vec2 screen, int finger = 0);
    static void PointerMove(engine::Vec2 screen, int finger = 0);
    static void PointerUp(engine::Vec2 screen, int finger = 0);
    static std::string StoredText(const std::string& key);
};

}  // namespace app
