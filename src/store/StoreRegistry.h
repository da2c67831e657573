#pragma once

namespace game {

// Registers the component classes that the store's assets name.
class StoreRegistry {
public:
    static void Register();
};

}  // namespace game
