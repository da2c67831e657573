/*
 * Prepares the global services that game panels rely on, then builds the canvas tree with its
 * panel manager and top bar. A fixture starts the services first and builds the canvas second.
 */
#include "support/GameServices.h"

#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "engine/Prefs.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "game/Game.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace testing_support {

bool StartGameServices(const std::filesystem::path& dataDir) {
    // The store opens first, so a failure returns before the player or the screen size is touched.
    if (!engine::Prefs::Open(dataDir)) return false;
    game::PlayerDataManager::Reset();
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Canvas::SetScreenSize({1080, 1920});
    return true;
}

PanelCanvas MakePanelCanvas(game::GameDataMgr& tables) {
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    if (!canvas) return {};
    PanelCanvas made;
    made.mgr = canvas->AddComponent<game::CanvasMgr>();
    made.mgr->SetGameDataMgr(&tables);
    made.mgr->IsPlot = true;
    engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
    // Without the bar the manager is still returned and hud stays null, so callers check both
    // members.
    if (!bar) return made;
    made.hud = bar->AddComponent<game::Interface>();
    made.hud->SetCanvasMgr(made.mgr);
    return made;
}

}  // namespace testing_support
