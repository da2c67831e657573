/*
 * Builds a signed-in player on a real game canvas for each test and takes it down afterwards.
 * SetUp clears the process-wide state first, then points the network at the fake server, and
 * creates the canvas last, so panels find their tables and settings ready. The helpers read the
 * node tree by name and path, so tests can check what a player would see. Settle is the bridge
 * between a click that sends a request and the checks on its result.
 */
#include "AccountFixture.h"

#include <gtest/gtest.h>

#include "core/PlayerDataManager.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/AudioBackend.h"
#include "engine/Canvas.h"
#include "engine/Http.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Scenes.h"
#include "engine/Text.h"
#include "engine/UiComponents.h"
#include "game/Game.h"
#include "net/NetworkMgr.h"

namespace account_test {

void AccountFixture::SetUp() {
    EngineTest::SetUp();
    // A failed ASSERT leaves SetUp at once with mgr_ still null; the test body is then not run,
    // but TearDown is, so it must not use mgr_.
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    game::PlayerDataManager::Reset();
    game::UtilTools::getInstance().OffSetSeverLocalTime = 0;
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Canvas::SetScreenSize({1080, 1920});
    engine::AudioBackend::Set(audio_);
    engine::Resources::SetRoot(MG_ASSET_DIR);
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    game::NetworkMgr::SetSettings(server_.Url(), "KEY");
    game::NetworkMgr::SetBridge({[] { return std::string("android"); }, [] { return std::string("1.0.0"); }, {}});
    auto& login = *game::PlayerDataManager::playerData().UserLoginSave;
    login.userid = "123";
    login.accesstoken = "tok";

    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->SetGameDataMgr(&tables_);
    // A load of scene 0 merely raises the counter, which lets a test check that a restart was
    // asked for.
    engine::Scenes::Register(0, [this] { ++restarts_; });
}

std::string AccountFixture::LastToast() const {
    const engine::Node* canvas = mgr_->node();
    // Walks from the last child to the first, so with two toasts up the later sibling wins.
    // Inactive ones are passed over.
    for (int i = canvas->childCount() - 1; i >= 0; --i) {
        const engine::Node* child = canvas->GetChild(i);
        if (child->name() != "TopText" || !child->activeSelf()) continue;
        const engine::Node* label = child->Find("text");
        return label ? label->GetComponent<engine::Text>()->text() : "";
    }
    return "";
}

void AccountFixture::TearDown() {
    // Open requests go first, so that no answer arrives for panels of a finished test.
    engine::Http::CancelAll();
    testing_support::ResetEngine();
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

// A missing panel or path reads as false too, so a check for false means more when the same path
// has also been seen true.
bool AccountFixture::Shown(const std::string& panel, const std::string& path) const {
    const game::BasePanel* p = mgr_->GetPanel(panel);
    const engine::Node* n = p ? p->node()->Find(path) : nullptr;
    return n && n->activeInHierarchy();
}

std::string AccountFixture::TextOf(const std::string& panel, const std::string& path) const {
    const game::BasePanel* p = mgr_->GetPanel(panel);
    const engine::Node* n = p ? p->node()->Find(path) : nullptr;
    const auto* text = n ? n->GetComponent<engine::Text>() : nullptr;
    return text ? text->text() : "<none>";
}

// `count` is the total since the server's count began, not the number of new requests: a test that
// asks repeatedly adds what was there before. Both conditions are needed, because a request can be
// counted while its answer is still on the way, and between two attempts nothing may be in flight.
void AccountFixture::Settle(const std::string& path, int count) {
    EXPECT_TRUE(RunUntil([&] { return server_.Count(path) >= count && engine::Http::InFlight() == 0; }));
    RunFrames(2);
}

}  // namespace account_test
