#pragma once

#include <vector>

namespace engine {
class Node;
}

namespace game {

// Rows copied from a template under a parent. Rows are reused: copies (scale one) are added
// only when more are needed, rows past the count are hidden and none is ever destroyed.
class TemplateRows {
public:
    // The first `count` children of `content`, active; empty when either node is missing.
    static std::vector<engine::Node*> Match(engine::Node* content, const engine::Node* item, int count);
};

}  // namespace game
