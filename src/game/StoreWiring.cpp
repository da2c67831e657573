/*
 * Fills hooks of the panel manager and a seam of the HUD with lambdas that capture nothing and
 * forward to the store when they are called.
 */
#include "game/StoreWiring.h"

#include "core/Activity.h"
#include "core/ConfigMgr.h"
#include "hud/Interface.h"
#include "store/StoreActions.h"
#include "store/StoreTables.h"
#include "ui/CanvasMgr.h"

namespace game {

void StoreWiring::Connect(CanvasMgr& canvas) {
    canvas.hooks().checkLimitedPick = [] { StoreActions::CheckLimitedPick(); };
    canvas.hooks().refreshStorePieceListData = [] { StoreActions::RefreshStorePieceListData({}); };
}

void StoreWiring::ConnectInterface(Interface& hud) {
    InterfaceSeams& seams = hud.seams();
    seams.limitedIcon = [] {
        // Looked up at each call, so the icon follows the current limited id; an id without a row
        // gives an empty name.
        const LimitedItemConfigs* art = StoreTables::Shipped().LimitedRow(ConfigMgr::LimitedId);
        return art ? art->Icon : std::string();
    };
}

}  // namespace game
