#pragma once

namespace game {

// The component types that the battle's bundle objects name.
class LoongBattleRegistry {
public:
    static void Register();
};

}  // namespace game
