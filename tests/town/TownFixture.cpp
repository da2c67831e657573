/*
 * Builds a complete town for each test from an empty player and takes it down afterwards. Global
 * state is cleared first, then the bundle source and the hooks are set, and the scene is built
 * last so that it already finds them. Hooks write into `opened_` what the town asked for, and the
 * accessors hand out the managers that the scene created.
 */
#include "TownFixture.h"

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "engine/Prefs.h"
#include "core/UtilTools.h"
#include "engine/Camera.h"
#include "town/BuildMgr.h"
#include "town/CameraMgr.h"
#include "town/RoleMgr.h"
#include "town/SceneMgr.h"
#include "town/TownBundles.h"
#include "town/TownHooks.h"
#include "town/TownRegistry.h"
#include "town/TownScene.h"

namespace town_test {

void TownFixture::SetUp() {
    EngineTest::SetUp();
    engine::Prefs::DeleteAll();
    game::PlayerDataManager::Reset();
    game::PlayerDataManager::SetPlayerData(std::make_shared<game::PlayerData>());
    game::ConfigMgr::MaxBuildItemId = 7000;
    game::TownRegistry::Register();
    game::TownBundles::Reset();
    game::TownHooks::Reset();
    game::UtilTools::getInstance().MissionInfo = nullptr;
    // Read at each call, so a test can change `bundleCount_` halfway through.
    game::TownBundles::Get().downloadIndex = [this] { return bundleCount_; };
    // The town's own tests read every bundle from its authored folder, as if downloaded.
    game::TownBundles::Get().loadBundle = &game::TownBundles::LoadAuthored;
    auto& hooks = game::TownHooks::Get();
    hooks.showSkinPanel = [this](bool, game::TownHooks::Callback call, int itemId, engine::Vec3, float) {
        opened_.push_back("SkinPanel " + std::to_string(itemId));
        // The callback runs at once, as if the panel had finished, so code waiting on it goes on
        // within the same call.
        if (call) call();
    };
    hooks.showReplacementPanel = [this](game::CharacterType t) {
        opened_.push_back("ReplacementPanel " + std::to_string(static_cast<int>(t)));
    };
    hooks.missionPlotFinish = [this] { opened_.push_back("MissionPlotFinish"); };
    hooks.showMissionButton = [this] { opened_.push_back("MissionButton"); };
    engine::Camera::SetScreenSize(1080, 1920);
    game::TownScene::Build();
    RunFrames(1);
    camera().Init();
}

void TownFixture::TearDown() {
    // The hooks and the bundle source hold lambdas that capture this fixture, so they are dropped
    // before it goes away.
    game::TownBundles::Reset();
    game::TownHooks::Reset();
    EngineTest::TearDown();
}

// These accessors dereference the instance directly, so they are for use after the scene has been
// built.
game::CameraMgr& TownFixture::camera() const { return *game::CameraMgr::getInstance(); }
game::SceneMgr& TownFixture::scene() const { return *game::SceneMgr::getInstance(); }
game::BuildMgr& TownFixture::build() const { return *game::BuildMgr::getInstance(); }
game::RoleMgr& TownFixture::roles() const { return *game::RoleMgr::getInstance(); }

}  // namespace town_test
