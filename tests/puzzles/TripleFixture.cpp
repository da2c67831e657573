#include "TripleFixture.h"

#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "game/PuzzleWiring.h"
#include "net/PlatfromMgr.h"
#include "support/GameServices.h"

namespace puzzles_test {

void TripleFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    clock().SetUnix(kNow);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    });
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(engine::Resources::Root().string())));
    game::NativeHost::Install(host_);
    game::PlatfromMgr::getInstance()->PlatfromInit();
    const testing_support::PanelCanvas made = testing_support::MakePanelCanvas(tables_);
    mgr_ = made.mgr;
    hud_ = made.hud;
    ASSERT_NE(mgr_, nullptr);
    ASSERT_NE(hud_, nullptr);
    game::PuzzleWiring::Connect(*mgr_);
    Data().IsGuide = false;
    game::RecordOf(Player().OperateData).triple = false;
    Player().LifeRecoveryTime = kNow;
    RunFrames(1);
}

void TripleFixture::TearDown() {
    testing_support::ResetEngine();
    game::NativeHost::Install(nullptr);
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

game::PlayerData& TripleFixture::Player() { return game::PlayerDataManager::playerData(); }

game::TripleData& TripleFixture::Data() { return game::RecordOf(Player().TripleData); }

game::TriplePanel* TripleFixture::OpenBoard(int level) {
    mgr_->ShowTriplePanel(level);
    RunFor(1);
    return Board();
}

game::TriplePanel* TripleFixture::Board() const { return game::TripleEvent::ShowingBoard(*mgr_); }

game::TripleMapPanel* TripleFixture::Map() const { return game::TripleEvent::ShowingMap(*mgr_); }

void TripleFixture::TapTile(const std::string& code) {
    const std::string layer = code.substr(0, code.find('_'));
    Tap(std::string(kBoardPath) + "/bg/Grid/" + layer + "/" + code);
}

void TripleFixture::Answer(const std::string& method) {
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, "true")) << method;
}

int TripleFixture::Showing(const engine::Node& root, const std::string& sprite) {
    int n = 0;
    const auto* image = root.GetComponent<engine::Image>();
    if (root.activeInHierarchy() && image && image->sprite() == sprite) ++n;
    for (const auto& child : root.children()) n += Showing(*child, sprite);
    return n;
}

}  // namespace puzzles_test
