#include "support/GameServices.h"

#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "engine/Prefs.h"
#include "engine/UiComponents.h"
#include "game/Game.h"

namespace testing_support {

bool StartGameServices(const std::filesystem::path& dataDir) {
    if (!engine::Prefs::Open(dataDir)) return false;
    game::PlayerDataManager::Reset();
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Canvas::SetScreenSize({1080, 1920});
    return true;
}

}  // namespace testing_support
