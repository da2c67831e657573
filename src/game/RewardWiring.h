#pragma once

namespace game {

struct RewardRoutes;

// Hands the reward dispatcher's payments to their owners in the running game scene: the HUD's
// counters, the panel manager's flights, toasts and reward panel, and the director. Each route
// finds its owner when it runs and falls back to the table's own default when there is none.
void ConnectRewardRoutes(RewardRoutes& routes);

}  // namespace game
