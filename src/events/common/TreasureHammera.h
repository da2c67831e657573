#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace game {

class PoolMgr;

// The hammer that strikes a tile: it plays its clip "TreasureHammera" and at the clip's "Blow"
// event calls its strike once; at "End" it goes back to its pool. A board that closes under a
// flying hammer calls Recovery, which returns it without the strike. Shared by the Search board,
// the Treasure board and the dig-down board.
class TreasureHammera : public engine::Behaviour {
public:
    static constexpr const char* kPool = "TreasureHammera";
    static constexpr const char* kClip = "TreasureHammera";
    using Strike = std::function<void(engine::Vec3 position, int index, bool status)>;

    // `poolName`: the pool it goes back to (the dig-down board keeps its shovels in a pool of
    // their own).
    void Init(Strike strike, engine::Vec3 position, int index, PoolMgr* pool, std::string poolName = kPool);
    // Stops the hammer and returns it to its pool; its strike never runs.
    void Recovery();
    // Before its blow: the tile it is to strike.
    bool Flying() const { return static_cast<bool>(strike_); }
    int index() const { return index_; }

private:
    void Blow();

    Strike strike_;
    engine::Vec3 position_{};
    int index_ = -1;
    bool out_ = false;  // taken from its pool and not yet back
    PoolMgr* pool_ = nullptr;
    std::string poolName_ = kPool;
};

}  // namespace game
