#pragma once

namespace game {

// Lets town assets name the town's components ({"type": "BuildItemMgr", ...}). Register
// before the first town asset is read.
class TownRegistry {
public:
    static void Register();
};

}  // namespace game
