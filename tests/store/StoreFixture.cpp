/*
 * Builds a running store for the panel tests and takes it down again. Set-up starts the services,
 * fixes the clock, loads the tables, connects the platform bridge to a recording host and makes
 * the canvas, whose panel manager the helpers use to find panels by name. Tests then tap a button
 * and send the platform's answer.
 */
#include "StoreFixture.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "net/PlatfromMgr.h"
#include "store/StoreEventsModule.h"
#include "support/GameServices.h"
#include "ui/BasePanel.h"

namespace store_test {

void StoreFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    // With the clock fixed, tests can compare stored times exactly, as in kNow + 14400.
    clock().SetUnix(kNow);
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
    game::NativeHost::Install(host_);
    game::PlatfromMgr::getInstance()->PlatfromInit();
    const testing_support::PanelCanvas made = testing_support::MakePanelCanvas(tables_);
    mgr_ = made.mgr;
    hud_ = made.hud;
    // Both pointers must be checked before the next call dereferences hud_.
    ASSERT_NE(mgr_, nullptr);
    ASSERT_NE(hud_, nullptr);
    // The bank's driver and dot, which the store hands the top bar.
    game::StoreEventsModule::ConnectInterface(*hud_);
    RunFrames(1);
}

void StoreFixture::TearDown() {
    // The engine goes first, then the host is uninstalled and player data and preferences are
    // dropped, so nothing carries over to the next test.
    testing_support::ResetEngine();
    game::NativeHost::Install(nullptr);
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

game::PlayerData& StoreFixture::Player() { return game::PlayerDataManager::playerData(); }

std::string StoreFixture::TextAt(const std::string& panel, const std::string& path) const {
    const game::BasePanel* p = Panel(panel);
    const engine::Node* n = p ? p->node()->Find(path) : nullptr;
    const auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

void StoreFixture::TapIn(const std::string& panel, const std::string& path) {
    const game::BasePanel* p = Panel(panel);
    ASSERT_NE(p, nullptr) << panel;
    engine::Node* n = p->node()->Find(path);
    ASSERT_NE(n, nullptr) << path;
    auto* button = n->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << path;
    // Fires the click handlers directly, with no screen position involved; whether a finger could
    // reach the button has to be tested separately.
    button->onClick().Invoke();
}

void StoreFixture::Answer(const std::string& method, bool success) {
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, success ? "true" : "false")) << method;
}

}  // namespace store_test
