/*
 * Keeps a queue of waiting nodes per template name: CreatePool fills it, GetPool takes from the
 * front and PutPool returns to the back. New copies come from the loader given to SetLoader, which
 * has to be set before Init or every load fails with an error line. The queues hold handles, not
 * pointers, so a node destroyed while waiting is noticed and skipped.
 */
#include "core/PoolMgr.h"

#include "core/BasePool.h"
#include "core/ConfigMgr.h"
#include "engine/Log.h"

namespace game {

namespace {
PoolMgr::Loader& loader() {
    static PoolMgr::Loader l;
    return l;
}

void CallCreateInit(engine::Node& node, int index) {
    if (auto* pooled = node.GetComponent<BasePool>()) pooled->CreateInit(index);
}
}  // namespace

void PoolMgr::SetLoader(Loader l) { loader() = std::move(l); }

engine::Node* PoolMgr::Load(const std::string& name, engine::Node* parent) {
    const std::string path = "prefab/" + name;
    // An unset loader ends the same way as a missing template: null and an error line.
    engine::Node* copy = loader() ? loader()(path, parent) : nullptr;
    if (!copy) engine::Log::Error("PoolMgr: no template '", path, "'");
    return copy;
}

void PoolMgr::Init() { CreatePool(ConfigMgr::PiecePool, 64); }

void PoolMgr::CreatePool(const std::string& name, int value) {
    // Filled apart and moved into the map only when complete, so a failed load cannot leave a
    // half-filled pool.
    std::deque<engine::NodeHandle> list;
    for (int i = 0; i < value; ++i) {
        engine::Node* copy = Load(name, node());
        if (!copy) return;  // the old pool stays as it was
        CallCreateInit(*copy, i);
        copy->SetActive(false);
        list.push_back(copy->handle());
    }
    pool_[name] = std::move(list);
}

// Each handle is removed before it is looked at, so dead ones are dropped for good and the loop
// ends at the first live node.
engine::Node* PoolMgr::TakeFront(std::deque<engine::NodeHandle>& list) {
    while (!list.empty()) {
        engine::Node* front = list.front().get();
        list.pop_front();
        if (front) return front;
        engine::Log::Warning("PoolMgr: a pooled object was destroyed while it waited; skipped");
    }
    return nullptr;
}

engine::Node* PoolMgr::GetPool(const std::string& name) {
    if (engine::Node* pooled = TakeFront(pool_[name])) return pooled;
    engine::Node* copy = Load(name, nullptr);
    // Only these two templates are initialised on this path, with index 0; CreatePool initialises
    // every copy with its own position.
    if (copy && (name == ConfigMgr::PiecePool || name == ConfigMgr::TreasurePiecePool)) CallCreateInit(*copy, 0);
    return copy;
}

void PoolMgr::PutPool(const std::string& name, engine::Node* node) {
    auto& list = pool_[name];
    if (!node) {
        engine::Log::Warning("PoolMgr: PutPool('", name, "') without an object");
        return;
    }
    list.push_back(node->handle());
    node->SetParent(this->node());
    node->SetActive(false);
}

}  // namespace game
