#pragma once

namespace game {

// Registers the pass events' start, welfare and end panels under each copy's name.
class PassEndPanelsRegistry {
public:
    static void Register();
};

}  // namespace game
