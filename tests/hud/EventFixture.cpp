/*
 * Builds the smallest scene the HUD tests need and takes it down again. SetUp starts the services,
 * then nests the game canvas under a root canvas and the top bar under the game canvas, and joins
 * the HUD to the panel manager. The helpers work on those two pointers and on the shared player
 * data, so they can be used only after SetUp has succeeded.
 */
#include "EventFixture.h"

#include <vector>

#include "core/PlayerDataManager.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "support/GameServices.h"

namespace hud_test {

void EventFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->IsPlot = true;
    engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
    ASSERT_NE(bar, nullptr);
    hud_ = bar->AddComponent<game::Interface>();
    hud_->SetCanvasMgr(mgr_);
}

void EventFixture::TearDown() {
    testing_support::ResetEngine();
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

game::PlayerData& EventFixture::Player() { return game::PlayerDataManager::playerData(); }

void EventFixture::RunFirstPopUp() {
    const auto names = mgr_->bulletBoxes().Names();
    ASSERT_FALSE(names.empty());
    const game::CanvasMgr::Callback* call = mgr_->bulletBoxes().FirstCallback();
    ASSERT_TRUE(call && *call);
    // The pointer leads into the queue, which the callback may change while it runs, so a copy is
    // called.
    const game::CanvasMgr::Callback copy = *call;
    copy();
    // Removes the entry by the name read before the call, so entries the callback added stay
    // queued.
    mgr_->RemoveBulletBox(names.front());
}

std::string EventFixture::TextOf(int activity) const {
    const engine::Text* text = hud_->eventButtons().Text(activity);
    // The marker tells a button without a text from one whose text is empty.
    return text ? text->text() : "<none>";
}

// Only the player data, the finish list and the queue start afresh. The canvas, the HUD and the
// director's schedules stay, and so do the stages the HUD last worked out.
void EventFixture::Restart() {
    game::PlayerDataManager::Reset();
    hud_->ActivityFinishList.clear();
    while (!mgr_->bulletBoxes().Empty()) mgr_->RemoveBulletBox(mgr_->bulletBoxes().Names().front());
}

}  // namespace hud_test
