#pragma once

#include <string>

namespace engine {
class Node;
}

namespace game {

class PoolMgr;

// The scene's object pools, as the puzzle boards and the turret board fly and burst from them.
class EventPool {
public:
    // The pools in the scene; made under `owner` when the scene has none.
    static PoolMgr* Of(engine::Node& owner);
    // An object of pool `name` under `parent`, active, its tweens killed, at scale 1 and no
    // rotation; without pools a fresh copy of "prefab/" + name. Null (logged for `owner`) when
    // there is none.
    static engine::Node* Take(PoolMgr* pools, const std::string& name, engine::Node* parent, const std::string& owner);
};

}  // namespace game
