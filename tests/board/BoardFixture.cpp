/*
 * Builds the world that the board tests run in. SetUp installs the subsystems, the asset root, the
 * piece loader, the tables and a clock; Lay then writes a list of cells into the player's piece
 * records and opens a board over them. Tests act through Drop and read back through At and ItemAt,
 * so Lay has to run first: board_ is null until then.
 */
#include "BoardFixture.h"

#include "game/Game.h"
#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/UiComponents.h"
#include "ui/PanelRegistry.h"

namespace board_test {

void BoardFixture::SetUp() {
    EngineTest::SetUp();
    engine::RegisterUiComponents();
    game::InstallSubsystems();
    engine::Resources::SetRoot(MG_ASSET_DIR);
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    });
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    game::UtilTools::getInstance().Now = [this] { return now_; };
    game::PlayerDataManager::playerData().Level = 1;
}

void BoardFixture::TearDown() {
    // The clock set in SetUp captures this fixture, while the UtilTools instance is reached
    // globally, so the hook is cleared before the fixture goes away.
    game::UtilTools::getInstance().Now = nullptr;
    EngineTest::TearDown();
}

void BoardFixture::Lay(const std::vector<Cell>& cells) {
    auto& list = game::PlayerDataManager::playerData().PieceDataList;
    list.clear();
    for (const Cell& c : cells) {
        game::PieceData data;
        data.Index = c.index;
        data.ItemId = c.itemId;
        data.Status = c.status;
        list.push_back(data);
    }
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* panel = engine::Resources::Instantiate("panel/CheckerboardPanel", root);
    ASSERT_TRUE(panel);
    board_ = panel->GetComponent<game::CheckerboardPanel>();
    ASSERT_TRUE(board_);
    board_->SetTables(&tables_);
    board_->SetCanvasMgr(canvas_);
    board_->AwakeInit();
    board_->Init(std::any());
}

// Gives 0 for an empty cell, so a test can compare ids without checking for a piece first.
int BoardFixture::ItemAt(int cell) const {
    const game::Piece* piece = At(cell);
    return piece ? piece->Data.ItemId : 0;
}

void BoardFixture::Drop(int from, engine::Vec3 at) {
    game::Piece* piece = At(from);
    ASSERT_TRUE(piece);
    piece->node()->SetLocalPosition(at);
    board_->PositionCheckPiece(*piece, at);
}

}  // namespace board_test
