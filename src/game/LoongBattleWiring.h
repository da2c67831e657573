#pragma once

namespace game {

// Plugs the battle into the Loong board: the dragon and role at the opening's end, the turret
// of a landed lid, pause and resume, the tutorial's piece check and the battle's clean-up.
class LoongBattleWiring {
public:
    static void Connect();
};

}  // namespace game
