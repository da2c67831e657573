/*
 * Finds or creates the scene's pool manager and hands out its nodes in a known state, since a
 * reused node can still carry the transform and tweens of its last use.
 */
#include "events/common/EventPool.h"

#include "core/PoolMgr.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Tweens.h"
#include "engine/WorldFind.h"

namespace game {

PoolMgr* EventPool::Of(engine::Node& owner) {
    if (PoolMgr* found = engine::FindInWorld<PoolMgr>()) return found;
    PoolMgr* made = owner.AddChild("PoolMgr")->AddComponent<PoolMgr>();
    made->Init();
    return made;
}

engine::Node* EventPool::Take(PoolMgr* pools, const std::string& name, engine::Node* parent, const std::string& owner) {
    engine::Node* made = pools ? pools->GetPool(name) : engine::Resources::Instantiate("prefab/" + name, parent);
    if (!made) {
        engine::Log::Error(owner, ": nothing in the pool ", name);
        return nullptr;
    }
    made->SetParent(parent, false);
    made->SetActive(true);
    // Killed before the resets below, so a tween left from the last use can't overwrite them.
    engine::Tweens::Kill(made);
    made->SetLocalScale({1, 1, 1});
    made->SetLocalEulerAngles({0, 0, 0});
    return made;
}

}  // namespace game
