#pragma once

#include <string_view>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace game {

// Finds the parts of a panel asset that its code needs, with one error line naming the panel
// for each part that is missing.
class NodeLookup {
public:
    static engine::Text* TextAt(const engine::Node& root, std::string_view path, std::string_view owner);
};

}  // namespace game
