#pragma once

#include <string>

#include "engine/Handle.h"

namespace engine {
class ClipPlayer;
class Node;
}  // namespace engine

namespace game {

// A prop model carried by a character: found by name, hidden, or shown playing a clip with
// the character's turn.
class PropModel {
public:
    static engine::Handle<engine::ClipPlayer> Find(const engine::Node& character, const char* name);
    static void Hide(const engine::Handle<engine::ClipPlayer>& prop);
    static void Show(const engine::Handle<engine::ClipPlayer>& prop, const engine::Node* model, const std::string& clip);
};

}  // namespace game
