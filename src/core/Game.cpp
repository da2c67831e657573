/*
 * Starts the game: Boot connects the platform, then StartScenes hands the helpers their callbacks,
 * registers both scene builders and loads the loading scene. The order matters because callbacks
 * and builders must be in place before a scene runs. ResetState clears the player data and part of
 * the UtilTools state.
 */
#include "core/Game.h"

#include "core/Loading.h"
#include "core/PlatformWiring.h"
#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "net/NetworkMgr.h"

namespace game {
namespace {

constexpr int kLoadingScene = 0;
constexpr int kGameScene = 1;

// The game scene starts from one UI canvas at the phone's reference resolution; the director
// builds the rest.
void BuildCanvasScene() {
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
}

// Looked up again at each call, so settings that arrive or are replaced later are seen; the static
// fallback keeps the returned reference valid while there are none.
const SettingData& PlayerSettings() {
    static const SettingData fallback;
    const auto& settings = PlayerDataManager::playerData().SettingData;
    return settings ? *settings : fallback;
}

}  // namespace

void Boot() {
    ConnectPlatform();
    StartScenes();
}

void StartScenes() {
    PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) { return engine::Resources::Instantiate(path, parent); });
    SoundManager::SetSettingSource(PlayerSettings);
    UtilTools::getInstance().Now = &NetworkMgr::GetTime;
    engine::Scenes::Register(kLoadingScene, &Loading::BuildScene);
    engine::Scenes::Register(kGameScene, BuildCanvasScene);
    engine::Scenes::Load(kLoadingScene);
}

// The clock in UtilTools::Now is left as StartScenes set it.
void ResetState() {
    PlayerDataManager::Reset();
    auto& util = UtilTools::getInstance();
    util.ActivityInfos.clear();
    util.OffSetSeverLocalTime = 0;
    util.UpdateGameData.clear();
}

}  // namespace game
