/*
 * Reads UtilTools' replaceable clock when one is set, else NetworkMgr's time.
 */
#include "events/board_events/EventBoardClock.h"

#include "core/UtilTools.h"
#include "net/NetworkMgr.h"

namespace game {

int EventBoardClock::Now() {
    const auto& now = UtilTools::getInstance().Now;
    return now ? now() : NetworkMgr::GetTime();
}

}  // namespace game
