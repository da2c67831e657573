/*
 * Writes the time left of an offer that shares its place with another, and answers whether the
 * offer may stay open.
 */
#include "events/common/OfferTurn.h"

#include <string>

#include "core/UtilTools.h"
#include "game/GameMgr.h"
#include "store/StoreUi.h"
#include "ui/NodeLookup.h"

namespace game {

bool OfferTurn::Tick(engine::Text* time) const {
    // A held clock answers true before anything is written, so a pause cannot close the offer.
    if (const GameMgr* director = GameMgr::getInstance(); director && !director->GetUpdateWholeTime()) return true;
    if (until) NodeLookup::Write(time, "<sprite=0> " + UtilTools::TimeCountDown(until() - StoreUi::Now()));
    return !offered || offered();
}

}  // namespace game
