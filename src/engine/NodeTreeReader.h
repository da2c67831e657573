#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class Node;

// Builds a detached node tree from a node-tree asset (docs/asset-formats.md). The tree never
// enters the world; callers copy it with Node::Instantiate.
class NodeTreeReader {
public:
    // Null and an error line naming `source` when the text is not a well-formed tree.
    // `defaultName` names the top node when the asset gives it no name.
    static std::shared_ptr<Node> FromText(std::string_view text, const std::string& source,
                                          const std::string& defaultName);
    static std::shared_ptr<Node> FromJson(const nlohmann::json& tree, const std::string& source,
                                          const std::string& defaultName);
};

}  // namespace engine
