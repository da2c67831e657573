/*
 * Both lookups go through singletons and tolerate their absence: no HUD means not running, no
 * panel manager means null tables.
 */
#include "events/common/EventRunning.h"

#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {

bool EventRunning(int activity) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(activity);
}

const GameDataMgr* EventTables() {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->GetGameDataMgr() : nullptr;
}

}  // namespace game
