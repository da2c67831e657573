/*
 * Builds on the engine fixture to give tests a real game canvas. Setup opens the settings store
 * first, then fixes the clock, loads the tables and installs the recording host, and only then
 * builds the canvas.
 */
#include "support/PanelCanvasTest.h"

#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "net/NativeHost.h"
#include "net/PlatfromMgr.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideConfigs.h"
#include "ui/RewardFlights.h"
#include "support/GameServices.h"

namespace testing_support {

void PanelCanvasTest::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(StartGameServices(dataDir()));
    clock().SetUnix(kNow);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    });
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
    // The host goes in before PlatfromInit, so calls made during it can reach the recorder.
    game::NativeHost::Install(host_);
    game::PlatfromMgr::getInstance()->PlatfromInit();
    const PanelCanvas made = MakePanelCanvas(tables_);
    mgr_ = made.mgr;
    hud_ = made.hud;
    ASSERT_NE(mgr_, nullptr);
    ASSERT_NE(hud_, nullptr);
}

void PanelCanvasTest::TearDown() {
    // The engine is reset while the host, player and store still exist; the store then closes
    // before the base class deletes its folder.
    ResetEngine();
    game::NativeHost::Install(nullptr);
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

void PanelCanvasTest::AddRewardFlights() {
    auto* pool = mgr_->node()->AddChild("PoolMgr")->AddComponent<game::PoolMgr>();
    mgr_->node()->AddComponent<game::RewardFlights>()->SetPool(pool);
}

void PanelCanvasTest::StageEventPanels() {
    // MakePanelCanvas leaves IsPlot true, so event tests must turn it off.
    mgr_->IsPlot = false;
    mgr_->GuideData = game::GuideConfigs::Load();
    AddRewardFlights();
}

game::PlayerData& PanelCanvasTest::Player() { return game::PlayerDataManager::playerData(); }

std::optional<game::PlayerData> PanelCanvasTest::StoredPlayer() {
    // This parses the stored text, not the live player, so unsaved changes do not show.
    return game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
}

}  // namespace testing_support
