/*
 * Ties the names under which bundle objects refer to the battle's components to their C++ types.
 * LoongBattle then finds Monster, Turret and Missile on the objects it creates; the strings must
 * match the bundle's names exactly.
 */
#include "events/loong/battle/LoongBattleRegistry.h"

#include "events/loong/battle/LoongRole.h"
#include "events/loong/battle/Missile.h"
#include "events/loong/battle/Monster.h"
#include "events/loong/battle/MonsterBoby.h"
#include "events/loong/battle/Turret.h"
#include "ui/PanelRegistry.h"

namespace game {

void LoongBattleRegistry::Register() {
    PanelRegistry::RegisterComponent<Monster>("Monster");
    PanelRegistry::RegisterComponent<MonsterBoby>("MonsterBoby");
    PanelRegistry::RegisterComponent<Turret>("Turret");
    PanelRegistry::RegisterComponent<LoongRole>("LoongRole");
    PanelRegistry::RegisterComponent<Missile>("Missile");
}

}  // namespace game
