#pragma once

namespace game {

// Registers the account and service panels that the panel assets name.
class AccountRegistry {
public:
    static void Register();
};

}  // namespace game
