#pragma once

#include <string>

#include "engine/Node.h"

namespace engine {

// A component's reference to another node, set directly or as a path from the owner's node
// ("check", "view/content", "../group"). A path is looked up when first needed, because
// asset readers configure a component before its node's children exist. A copy keeps the
// path but not the node, so an instantiated copy finds its own.
class NodeRef {
public:
    NodeRef() = default;
    NodeRef(const NodeRef& other) : path_(other.path_) {}
    NodeRef& operator=(const NodeRef& other);

    void Set(Node* node);
    void SetPath(std::string path);
    Node* Get(const Node* owner) const;
    const std::string& path() const { return path_; }

private:
    mutable NodeHandle node_;
    std::string path_;
};

}  // namespace engine
