#pragma once

#include "engine/Handle.h"
#include "engine/Math.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

class CanvasMgr;
class Interface;
struct FlightTargets;

// The top bar's side of the reward flights: the hooks the flights call on the HUD.
class HudFlights {
public:
    // A node's position in the flights' layer; the origin when there is no node.
    static engine::Vec3 InFlightSpace(const CanvasMgr* mgr, const engine::Node* target);
    // Points the flights' HUD hooks at `hud`; each hook checks that the HUD is still there.
    static void Connect(FlightTargets& targets, const engine::Handle<Interface>& hud);
};

}  // namespace game
