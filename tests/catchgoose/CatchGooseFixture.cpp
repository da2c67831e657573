/*
 * Boots enough of the game for the event's panels to run under a test, then takes it down again.
 * Setup goes from services and clock through tables, host and town to the canvas, whose manager
 * the opening helpers then use. Player and Data return references into the live save, so a value
 * that a test sets is the one the panels read.
 */
#include "CatchGooseFixture.h"

#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "engine/Application.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "events/puzzles/catchgoose/CatchGooseEvent.h"
#include "events/puzzles/catchgoose/CatchGoosePanel.h"
#include "events/puzzles/catchgoose/CatchGooseStartPanel.h"
#include "net/NativeHost.h"
#include "net/PlatfromMgr.h"
#include "support/GameServices.h"
#include "town/TownScene.h"

namespace catchgoose_test {

void CatchGooseFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    clock().SetUnix(kNow);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    });
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
    game::NativeHost::Install(host_);
    game::PlatfromMgr::getInstance()->PlatfromInit();
    game::TownScene::Build();
    const testing_support::PanelCanvas made = testing_support::MakePanelCanvas(tables_);
    mgr_ = made.mgr;
    hud_ = made.hud;
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so no test
    // uses a null mgr_.
    ASSERT_NE(mgr_, nullptr);
    ASSERT_NE(hud_, nullptr);
    // Lives recover by the time passed since this moment; starting at now keeps a panel's opening
    // from adding one.
    Data().LifeRecoveryTime = kNow;
    RunFrames(1);
}

void CatchGooseFixture::TearDown() {
    testing_support::ResetEngine();
    // Host, player data and prefs are reached through static calls and would outlive the fixture
    // object.
    game::NativeHost::Install(nullptr);
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

game::PlayerData& CatchGooseFixture::Player() { return game::PlayerDataManager::playerData(); }

game::CatchGooseData& CatchGooseFixture::Data() { return game::RecordOf(Player().CatchGooseData); }

game::CatchGooseStartPanel* CatchGooseFixture::OpenStart() {
    mgr_->ShowCatchGooseStartPanel();
    RunFor(1);
    return game::CatchGooseEvent::Start(*mgr_);
}

game::CatchGoosePanel* CatchGooseFixture::OpenRound() {
    mgr_->ShowCatchGoosePanel();
    RunFor(0.6);
    return Round();
}

game::CatchGoosePanel* CatchGooseFixture::Round() const { return game::CatchGooseEvent::ShowingRound(*mgr_); }

void CatchGooseFixture::Answer(const std::string& method) {
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, "true")) << method;
}

}  // namespace catchgoose_test
