/*
 * Registers the battle's parts and points the board's shared hooks at it, so that each hook finds
 * the battle belonging to the panel it is given.
 */
#include "game/LoongBattleWiring.h"

#include "events/loong/LoongPanel.h"
#include "events/loong/battle/LoongBattle.h"
#include "events/loong/battle/LoongBattleRegistry.h"

namespace game {

void LoongBattleWiring::Connect() {
    LoongBattleRegistry::Register();
    LoongPanel::Hooks& hooks = LoongPanel::hooks();
    hooks.start = [](LoongPanel& panel) { LoongBattle::Of(panel).Begin(); };
    hooks.turret = [](LoongPanel& panel, int color, int code, int index) { LoongBattle::Of(panel).CreateTurret(color, code, index); };
    hooks.pause = [](LoongPanel& panel) { LoongBattle::Of(panel).Pause(); };
    // LoongPropsWiring wraps this hook, so connect the battle first; assigning it later would drop
    // the wrapper.
    hooks.resume = [](LoongPanel& panel) { LoongBattle::Of(panel).Resume(); };
    hooks.guide = [](LoongPanel& panel) { LoongBattle::Of(panel).PieceCheckGuide(); };
    hooks.close = [](LoongPanel& panel) { LoongBattle::Of(panel).ClosePanel(); };
}

}  // namespace game
