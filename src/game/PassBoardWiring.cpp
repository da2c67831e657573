#include "game/PassBoardWiring.h"

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Log.h"
#include "events/pass_boards/cake/CakeConfigs.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

bool CakeRunning() {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(CakeRules::kActivity);
}

}  // namespace

void PassBoardWiring::Connect() {
    UtilTools::getInstance().eventFeeds.UpdateCakeMatchData = [](int count) {
        CakeRules::UpdateCakeMatchData(RecordOf(Player().CakeData), count, CakeRunning());
    };
}

void PassBoardWiring::ConnectInterface(Interface& hud) {
    hud.seams().events.UpdateCakeData = [] {
        const CanvasMgr* mgr = CanvasMgr::getInstance();
        const GameDataMgr* tables = mgr ? mgr->GetGameDataMgr() : nullptr;
        if (!tables) {
            engine::Log::Error("PassBoardWiring: no tables; the Cake board is not laid out");
            return;
        }
        CakeRules::UpdateCakeData(RecordOf(Player().CakeData), CakeConfigs::Shipped(), *tables);
    };
}

}  // namespace game
