/*
 * Resolves a reference to another node from a stored path and caches the result in a handle,
 * looking it up again when the handle yields nothing.
 */
#include "engine/NodeRef.h"

#include <string_view>

namespace engine {

NodeRef& NodeRef::operator=(const NodeRef& other) {
    if (this != &other) {
        node_ = NodeHandle();
        path_ = other.path_;
    }
    return *this;
}

void NodeRef::Set(Node* node) {
    node_ = node ? node->handle() : NodeHandle();
    // Without a path, a copy of this reference starts out empty.
    path_.clear();
}

void NodeRef::SetPath(std::string path) {
    node_ = NodeHandle();
    path_ = std::move(path);
}

Node* NodeRef::Get(const Node* owner) const {
    if (Node* n = node_.get()) return n;
    if (path_.empty() || !owner) return nullptr;
    const Node* from = owner;
    std::string_view rest = path_;
    // Node::Find knows only child names, so leading ".." steps are taken here: "../group" moves to
    // the parent and leaves "group", while ".." alone leaves nothing and means the parent itself.
    while (from && (rest == ".." || rest.substr(0, 3) == "../")) {
        from = from->parent();
        rest.remove_prefix(rest.size() > 2 ? 3 : 2);
    }
    if (!from) return nullptr;
    Node* found = rest.empty() ? const_cast<Node*>(from) : from->Find(rest);
    if (found) node_ = found->handle();
    return found;
}

}  // namespace engine
