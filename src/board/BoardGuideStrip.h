#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}  // namespace engine

namespace game {

// What the board's guides read of the orders strip. The strip wires these when it is built;
// until then every hook is empty and the guides that need the strip do nothing.
struct BoardGuideStrip {
    // The strip's own node; positions "in the strip" are in its local space.
    std::function<engine::Node*()> root;
    // The strip's nodes by field name: "Content" (the order cards' container), "MissionBtn",
    // "Chest", "PeakBtn" and the event widgets by their events' names; an event widget X is the
    // strip's card "XTaskItem". Null when the strip has no such node (yet).
    std::function<engine::Node*(const std::string& field)> field;
    // An order card's state: ready to deliver, and the id of its order.
    std::function<bool(const engine::Node& card)> isComplete;
    std::function<int(const engine::Node& card)> orderId;
    // Scrolls the strip so that x (in the strip's space) comes into view.
    std::function<void(float x)> moveView;
};

}  // namespace game
