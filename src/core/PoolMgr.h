#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>

#include "engine/Component.h"
#include "engine/Node.h"

namespace game {

// Named pools of inactive scene objects, handed out first in, first out. A pool's name is
// the resource name of its template, "prefab/" + name. Nothing is ever destroyed here.
class PoolMgr : public engine::Behaviour {
public:
    // Makes a copy of the template at `path` under `parent` (the top of the scene when null);
    // null when there is no such template.
    using Loader = std::function<engine::Node*(const std::string& path, engine::Node* parent)>;
    static void SetLoader(Loader loader);

    void Init();
    // Replaces the pool of that name with `value` fresh inactive copies.
    void CreatePool(const std::string& name, int value);
    // The pool's first object, still inactive under the manager; or a new copy at the top of
    // the scene when the pool is empty. Null (and an error line) when the template is missing.
    engine::Node* GetPool(const std::string& name);
    void PutPool(const std::string& name, engine::Node* node);

    const std::map<std::string, std::deque<engine::NodeHandle>>& Pool() const { return pool_; }

private:
    static engine::Node* Load(const std::string& name, engine::Node* parent);
    static engine::Node* TakeFront(std::deque<engine::NodeHandle>& list);

    std::map<std::string, std::deque<engine::NodeHandle>> pool_;
};

}  // namespace game
