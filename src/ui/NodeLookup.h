#pragma once

#include <string_view>

#include "engine/Log.h"
#include "engine/Node.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Finds the parts of a panel asset that its code needs, with one error line naming the panel
// for each part that is missing.
class NodeLookup {
public:
    static engine::Node* NodeAt(const engine::Node& root, std::string_view path, std::string_view owner);
    static engine::Text* TextAt(const engine::Node& root, std::string_view path, std::string_view owner);

    // The component T on the node at `path`; null, with a line, when either is missing.
    template <class T>
    static T* At(const engine::Node& root, std::string_view path, std::string_view owner) {
        engine::Node* node = NodeAt(root, path, owner);
        T* component = node ? node->template GetComponent<T>() : nullptr;
        if (node && !component) engine::Log::Error(owner, ": ", path, " lacks its component");
        return component;
    }
};

}  // namespace game
