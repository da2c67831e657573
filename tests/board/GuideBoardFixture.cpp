/*
 * Brings up the game services and the main canvas for a board test, then lets the test open the
 * board on chosen cells and build a strip of cards and widgets on it. SetUp has to run before
 * Open, which goes through the panel manager, and Open before AddStrip, which parents the strip to
 * the open board.
 */
#include "GuideBoardFixture.h"

#include "game/Game.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "events/halloween/HalloweenModule.h"
#include "events/peak/PeakModule.h"
#include "ui/GuidePanel.h"
#include "ui/PanelRegistry.h"
#include "game/TutorialWiring.h"
#include "support/GameServices.h"

namespace board_test {

void GuideBoardFixture::SetUp() {
    EngineTest::SetUp();
    // A failed ASSERT leaves SetUp early; gtest then skips the test body but still runs TearDown,
    // which for that reason uses none of the pointers set here.
    ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    engine::Resources::SetRoot(MG_ASSET_DIR);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    });
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    // Pins the clock the game reads through this singleton, so RunFor does not move it. The
    // singleton outlives the test, hence the reset in TearDown.
    game::UtilTools::getInstance().Now = [] { return 1700000000; };
    game::PlayerDataManager::playerData().Level = 1;

    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->SetGameDataMgr(&tables_);
    mgr_->DataInit();
    game::TutorialWiring::Connect(*mgr_);
    game::HalloweenModule::ConnectBoardSteps(*mgr_);
    game::PeakModule::Connect(*mgr_);
}

void GuideBoardFixture::TearDown() {
    testing_support::ResetEngine();
    game::UtilTools::getInstance().Now = nullptr;
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

// Replaces the saved pieces rather than adding to them, so a second call starts from the given
// cells alone. The list is filled before the panel is shown, because the panel opens on the save.
void GuideBoardFixture::Open(const std::vector<Cell>& cells, const std::string& opener) {
    auto& list = game::PlayerDataManager::playerData().PieceDataList;
    list.clear();
    for (const Cell& c : cells) {
        game::PieceData data;
        data.Index = c.index;
        data.ItemId = c.itemId;
        data.Status = c.status;
        list.push_back(data);
    }
    mgr_->ShowCheckerboardPanel(opener);
    RunFrames(2);
    board_ = game::CheckerboardPanel::Find();
    ASSERT_NE(board_, nullptr);
    ASSERT_TRUE(mgr_->IsCheckerboardPanelStatus());
}

void GuideBoardFixture::AddStrip(const std::vector<int>& cards, const std::vector<std::string>& widgets) {
    strip_ = board_->node()->Find("bg/CheckboardTaskParent")->AddChild("TaskMgr");
    engine::Node* content = strip_->AddChild("Content");
    content->SetLocalPosition({-300, 0, 0});
    for (size_t i = 0; i < cards.size(); ++i) {
        engine::Node* card = content->AddChild("Card" + std::to_string(cards[i]));
        card->SetLocalPosition({250.0f * static_cast<float>(i), 0, 0});
        card->AddChild("Btn")->SetLocalPosition({0, -90, 0});
    }
    float x = 400;
    // The increment comes before the use: the first widget stands at 550, the second at 700.
    for (const std::string& name : widgets) strip_->AddChild(name)->SetLocalPosition({x += 150, 20, 0});
    game::BoardGuideStrip& s = guide().strip;
    engine::Node* held = strip_;
    s.root = [held] { return held; };
    s.field = [held](const std::string& name) { return held->Find(name); };
    // Reads the id back from the name given above: "Card12" loses its first four characters and
    // gives 12.
    s.orderId = [](const engine::Node& card) { return std::stoi(card.name().substr(4)); };
    s.isComplete = [](const engine::Node&) { return false; };
    // Records the requested position and moves nothing, so widget positions stay valid for later
    // checks.
    s.moveView = [this](float at) { scrolls_.push_back(at); };
}

int GuideBoardFixture::Step() const {
    const game::GuidePanel* overlay = mgr_->GetGuidePanel();
    return Showing() && overlay ? overlay->Index : -1;
}

engine::Vec3 GuideBoardFixture::CellLocal(int cell) const {
    return board_->node()->InverseTransformPoint(board_->GetPiecePosition(cell));
}

engine::Vec3 GuideBoardFixture::LocalOf(const engine::Node& node) const {
    return board_->node()->InverseTransformPoint(node.position());
}

}  // namespace board_test
