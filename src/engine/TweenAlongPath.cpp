/*
 * Builds its path when the tween starts, from where the node stands then, and places the node
 * along it on each Apply. The node is held by handle and looked up on each use, since it may go
 * away in between.
 */
#include "engine/TweenAlongPath.h"

namespace engine {

TweenAlongPath::TweenAlongPath(Node& node, std::vector<Vec3> waypoints, float duration, Shape shape)
    : Tween(duration, TweenTarget::Of(&node)), node_(node.handle()), waypoints_(std::move(waypoints)), shape_(shape) {}

bool TweenAlongPath::Startup() {
    Node* node = node_.get();
    if (!node) return false;
    const Vec3 start = shape_.local ? node->localPosition() : node->position();
    std::vector<Vec3> points;
    points.reserve(waypoints_.size() + 1);
    points.push_back(start);
    for (Vec3 p : waypoints_) {
        // Each waypoint is offset from the start, not from the one before: from x = 1, waypoints 2
        // and 3 become 3 and 4.
        if (relative()) p += start;
        if (shape_.mode == PathMode::Planar2D) p.z = start.z;
        points.push_back(p);
    }
    shift_ = points.back() - points.front();
    path_ = TweenPath(std::move(points), shape_.type, shape_.resolution);
    // A successful Startup is not run again, so the list can be released.
    waypoints_ = {};
    return true;
}

void TweenAlongPath::Apply(int cycle, float eased) {
    Node* node = node_.get();
    if (!node) return;
    Vec3 p = path_.At(eased);
    if (loopType() == LoopType::Incremental) p += shift_ * static_cast<float>(cycle);
    if (shape_.local)
        node->SetLocalPosition(p);
    else
        node->SetPosition(p);
}

}  // namespace engine
