/*
 * Brings up the game canvas with the Triple event connected, and gives the tests shortcuts to open
 * a board, tap a tile, answer for the platform and count shown sprites. Record, board and map are
 * looked up on each call, so a test gets the current ones after panels were replaced.
 */
#include "TripleFixture.h"

#include "core/RecordOf.h"
#include "engine/Application.h"
#include "engine/Image.h"
#include "engine/Node.h"
#include "events/puzzles/triple/TripleEvent.h"
#include "events/puzzles/triple/TripleMapPanel.h"
#include "events/puzzles/triple/TriplePanel.h"
#include "events/puzzles/triple/TripleModule.h"

namespace puzzles_test {

void TripleFixture::SetUp() {
    PanelCanvasTest::SetUp();
    game::TripleModule::Connect(*mgr_);
    Data().IsGuide = false;
    game::RecordOf(Player().OperateData).triple = false;
    Player().LifeRecoveryTime = kNow;
    RunFrames(1);
}

game::TripleData& TripleFixture::Data() { return game::RecordOf(Player().TripleData); }

game::TriplePanel* TripleFixture::OpenBoard(int level) {
    mgr_->ShowTriplePanel(level);
    RunFor(1);
    return Board();
}

game::TriplePanel* TripleFixture::Board() const { return game::TripleEvent::ShowingBoard(*mgr_); }

game::TripleMapPanel* TripleFixture::Map() const { return game::TripleEvent::ShowingMap(*mgr_); }

void TripleFixture::TapTile(const std::string& code) {
    // The layer is the code up to its first underscore and names the tile's parent node: 1_1_26 is
    // tapped at Grid/1/1_1_26.
    const std::string layer = code.substr(0, code.find('_'));
    Tap(std::string(kBoardPath) + "/bg/Grid/" + layer + "/" + code);
}

void TripleFixture::Answer(const std::string& method) {
    EXPECT_TRUE(engine::Application::SendMessage("AndroidMgr", method, "true")) << method;
}

int TripleFixture::Showing(const engine::Node& root, const std::string& sprite) {
    int n = 0;
    const auto* image = root.GetComponent<engine::Image>();
    // The root itself counts too, and a node under a switched-off parent does not.
    if (root.activeInHierarchy() && image && image->sprite() == sprite) ++n;
    for (const auto& child : root.children()) n += Showing(*child, sprite);
    return n;
}

}  // namespace puzzles_test
