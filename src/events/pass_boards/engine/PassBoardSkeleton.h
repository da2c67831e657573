#pragma once

namespace engine {
class Node;
class SkeletonAnimation;
}  // namespace engine

namespace game {

// The skeleton on a node of a pass board's asset, given its data from `path` when it has
// none; null (an error line naming `owner`) without the node.
engine::SkeletonAnimation* PassBoardSkeleton(engine::Node* at, const char* path, const char* owner);

}  // namespace game
