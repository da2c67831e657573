#pragma once

namespace engine {
class Node;
}

namespace game {

class PoolMgr;

// The scene's object pools, as the puzzle boards and the Loong board fly and burst from them.
class EventPool {
public:
    // The pools in the scene; made under `owner` when the scene has none.
    static PoolMgr* Of(engine::Node& owner);
};

}  // namespace game
