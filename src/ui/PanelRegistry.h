#pragma once

namespace game {

// Lets panel assets name the game's panel classes as components ({"type": "UpdatePanel"}).
// Register before the first panel asset is read: a template read earlier skips the type.
class PanelRegistry {
public:
    static void Register();
};

}  // namespace game
