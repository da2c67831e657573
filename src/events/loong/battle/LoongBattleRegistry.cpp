#include "events/loong/battle/LoongBattleRegistry.h"

#include <nlohmann/json.hpp>

#include "engine/ComponentRegistry.h"
#include "engine/Node.h"
#include "events/loong/battle/LoongRole.h"
#include "events/loong/battle/Missile.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"
#include "events/loong/battle/Turret.h"

namespace game {

namespace {

template <class T>
void Add(const char* name) {
    engine::ComponentRegistry::Register(name, [](engine::Node& node, const nlohmann::json&) { node.AddComponent<T>(); });
}

}  // namespace

void LoongBattleRegistry::Register() {
    Add<Monster>("Monster");
    Add<MonsterBoby>("MonsterBoby");
    Add<Turret>("Turret");
    Add<LoongRole>("LoongRole");
    Add<Missile>("Missile");
}

}  // namespace game
