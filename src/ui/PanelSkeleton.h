#pragma once

#include <string>

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

// A panel's own figure: the shipped skeleton "skeleton/<name>.json" on one of its nodes, loaded
// the first time the node asks.
class PanelSkeleton {
public:
    // The figure on `at` (added when missing); null without a node. A skeleton that is missing
    // or unreadable logs for `owner` and leaves the figure without data.
    static engine::SkeletonAnimation* On(engine::Node* at, const std::string& name, const char* owner);
};

}  // namespace game
