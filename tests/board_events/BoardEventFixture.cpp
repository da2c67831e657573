/*
 * Builds a playable event board for the tests and gives them simple ways to read and push it.
 * SetUp starts the services, points tables, sound settings and clock at the fixture's own members,
 * and hangs the canvas with its top bar. Open turns cells into records through Record and passes
 * them to OpenRecords, which stores them as the player's saved board and opens the panel on it.
 * After that the helpers address pieces by cell index through board_.
 */
#include "BoardEventFixture.h"

#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/SoundManager.h"
#include "engine/AudioBackend.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "events/board_events/EventPieceFactory.h"
#include "support/GameServices.h"

namespace board_events_test {

void BoardEventFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    });
    engine::AudioBackend::Set(audio_);
    game::SoundManager::SetSettingSource([this]() -> const game::SettingData& { return settings_; });
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    // Reads now_ at each call, so a test moves the game clock by assigning now_.
    game::UtilTools::getInstance().Now = [this] { return now_; };
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->IsPlot = true;
    mgr_->SetGameDataMgr(&tables_);
    engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
    ASSERT_NE(bar, nullptr);
    hud_ = bar->AddComponent<game::Interface>();
    hud_->SetCanvasMgr(mgr_);
    game::Player().Level = 10;
}

void BoardEventFixture::TearDown() {
    // The clock and the setting source are lambdas that capture this fixture, while the objects
    // holding them are reached statically, so both are cleared before the fixture goes away.
    game::UtilTools::getInstance().Now = nullptr;
    testing_support::ResetEngine();
    game::SoundManager::SetSettingSource(nullptr);
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

game::PieceData BoardEventFixture::Record(int itemId) const {
    // An unknown id gives a record with only ItemId filled in, which lets a test save an item the
    // table lacks. A known id needs spec_ set first, because the factory call dereferences it.
    const game::MergeItemInfoExcelItem* row = tables_.MergeItemInfoExcelData.GetExcelItem(itemId);
    if (!row) {
        game::PieceData data;
        data.ItemId = itemId;
        return data;
    }
    return game::EventPieceFactory::Make(*spec_, *row, now_);
}

void BoardEventFixture::Open(const game::BoardEventRow& spec, const std::vector<Cell>& cells) {
    // Set before the loop, since Record reads it for each cell.
    spec_ = &spec;
    std::vector<game::PieceData> records;
    for (const Cell& c : cells) {
        game::PieceData data = Record(c.itemId);
        data.Index = c.index;
        // Overrides the status alone; the other fields stay as the factory made them.
        if (c.status != kFactoryState) data.Status = c.status;
        records.push_back(data);
    }
    OpenRecords(spec, records);
}

void BoardEventFixture::OpenRecords(const game::BoardEventRow& spec, const std::vector<game::PieceData>& records) {
    spec_ = &spec;
    // Replaces the whole saved list before the panel is built from it.
    spec.Data(game::Player()).PieceDataList = records;
    engine::Node* panel = engine::Resources::Instantiate("panel/" + spec.panel, mgr_->node());
    ASSERT_TRUE(panel);
    board_ = panel->GetComponent<game::EventBoardPanel>();
    ASSERT_TRUE(board_);
    board_->SetCanvasMgr(mgr_);
    board_->SetTables(&tables_);
    board_->AwakeInit();
    board_->parts.hint = [this](engine::Vec3, game::CheckerboardPanelTextType type) { hints_.push_back(type); };
    board_->Init(std::any());
}

int BoardEventFixture::ItemAt(int cell) const {
    const game::EventPiece* piece = At(cell);
    return piece ? piece->Data.ItemId : 0;
}

game::PieceState BoardEventFixture::StateAt(int cell) const {
    const game::EventPiece* piece = At(cell);
    // An empty cell also reads as Normal, so ItemAt is what tells whether a piece is there.
    return piece ? piece->Data.Status : game::PieceState::Normal;
}

void BoardEventFixture::Drop(int from, engine::Vec3 at) {
    game::EventPiece* piece = At(from);
    ASSERT_TRUE(piece);
    piece->node()->SetLocalPosition(at);
    board_->PositionCheckPiece(*piece, at, false);
}

void BoardEventFixture::AddRow(game::MergeItemInfoExcelItem row) { tables_.MergeItemInfoExcelData.items.push_back(row); }

}  // namespace board_events_test

namespace board_events_test {

int BoardEventFixture::Played(const std::string& clip) const {
    int count = 0;
    for (const auto& voice : audio_->voices()) count += voice.clip == clip;
    return count;
}

}  // namespace board_events_test
