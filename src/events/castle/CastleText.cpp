/*
 * Asks the CanvasMgr afresh on each call and keeps no copy.
 */
#include "events/castle/CastleText.h"

#include "ui/CanvasMgr.h"

namespace game {

std::string CastleText(int row) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    return mgr ? mgr->LanguageText(row) : std::string();
}

}  // namespace game
