#include "events/common/EventPool.h"

#include "core/PoolMgr.h"
#include "engine/Node.h"
#include "engine/WorldFind.h"

namespace game {

PoolMgr* EventPool::Of(engine::Node& owner) {
    if (PoolMgr* found = engine::FindInWorld<PoolMgr>()) return found;
    PoolMgr* made = owner.AddChild("PoolMgr")->AddComponent<PoolMgr>();
    made->Init();
    return made;
}

}  // namespace game
