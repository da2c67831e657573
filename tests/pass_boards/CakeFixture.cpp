/*
 * Sets up a real Cake event board for the tests and drives it with touches instead of calls into
 * its rules. SetUp loads the tables, redirects the game's global hooks (clock, settings, pool
 * loader, audio) to the fixture's members, and then builds canvas, manager and top bar. A test
 * first writes the player's record with Lay or LayFull, then calls Open, which builds the panel
 * from that record. The helpers that touch or read the board go through the panel pointer Open
 * stores, so they need Open first. TearDown clears the settings and clock hooks, which capture the
 * fixture.
 */
#include "CakeFixture.h"

#include "core/PlayerDataManager.h"
#include "core/PoolMgr.h"
#include "core/RecordOf.h"
#include "core/SoundManager.h"
#include "core/TableTextSource.h"
#include "core/UtilTools.h"
#include "engine/AudioBackend.h"
#include "engine/Canvas.h"
#include "engine/Node.h"
#include "engine/PointerEvent.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "engine/Text.h"
#include "events/pass_boards/cake/CakeRules.h"
#include "hud/Interface.h"
#include "support/GameServices.h"
#include "ui/CanvasMgr.h"

namespace pass_boards_test {

void CakeFixture::SetUp() {
    EngineTest::SetUp();
    ASSERT_TRUE(testing_support::StartGameServices(dataDir()));
    engine::Resources::SetRoot(MG_ASSET_DIR);
    engine::AudioBackend::Set(audio_);
    game::SoundManager::SetSettingSource([this]() -> const game::SettingData& { return settings_; });
    game::PoolMgr::SetLoader([](const std::string& path, engine::Node* parent) {
        return engine::Resources::Instantiate(path, parent);
    });
    ASSERT_TRUE(tables_.Load(game::TableTextSource::AssetFolder(MG_ASSET_DIR)));
    // The clock reads now_ at call time, so a test that changes now_ moves game time at once. The
    // lambda holds this, hence the reset in TearDown.
    game::UtilTools::getInstance().Now = [this] { return now_; };
    game::Player().Level = 10;
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->SetGameDataMgr(&tables_);
    mgr_->IsPlot = true;  // keeps the pop-up queue from running what the tests queue
    engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
    ASSERT_NE(bar, nullptr);
    hud_ = bar->AddComponent<game::Interface>();
    hud_->SetCanvasMgr(mgr_);
}

void CakeFixture::TearDown() {
    // The engine goes first, while the settings and clock hooks still point at a living fixture.
    testing_support::ResetEngine();
    game::SoundManager::SetSettingSource(nullptr);
    game::UtilTools::getInstance().Now = nullptr;
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    EngineTest::TearDown();
}

game::CakeData& CakeFixture::Cake() const { return game::RecordOf(game::Player().CakeData); }

void CakeFixture::Lay(const std::vector<Cell>& cells) {
    auto& list = Cake().List;
    list.clear();
    for (const Cell& c : cells) {
        game::PieceData data;
        data.Index = c.index;
        data.ItemId = c.itemId;
        data.Status = c.status;
        // The filling looks the piece up by ItemId, so that must be set before. SavaTool is
        // written afterwards so that the cell's own waiting list is what ends up in the record.
        game::CakeRules::GetCakePieceData(data, tables_);
        data.SavaTool = c.waiting;
        list.push_back(data);
    }
}

void CakeFixture::LayFull(std::vector<Cell> cells) {
    // Cells run from 0 to 47. Given cells keep their place at the front, so LayFull({{15, 1715}})
    // yields 48 records: cell 15, then 0 to 14 and 16 to 47.
    for (int i = 0; i < 48; ++i) {
        const bool given = std::any_of(cells.begin(), cells.end(), [i](const Cell& c) { return c.index == i; });
        if (!given) cells.push_back({i, 1740});
    }
    Lay(cells);
}

game::CakePanel& CakeFixture::Open() {
    mgr_->ShowCakePanel();
    panel_ = dynamic_cast<game::CakePanel*>(mgr_->GetPanel("CakePanel"));
    EXPECT_NE(panel_, nullptr);
    return *panel_;
}

game::PassPiece* CakeFixture::At(int cell) const { return panel_->Board().Pieces().Find(cell); }

int CakeFixture::ItemAt(int cell) const {
    const game::PassPiece* piece = At(cell);
    // An empty cell reads as 0, which lets a test compare with 0 to show that a piece has gone.
    return piece ? piece->Data.ItemId : 0;
}

engine::Vec3 CakeFixture::Centre(int cell) const { return panel_->Board().IndexChangePosition(cell); }

void CakeFixture::Drop(int from, engine::Vec3 at) {
    game::PassPiece* piece = At(from);
    ASSERT_NE(piece, nullptr) << "no piece on cell " << from;
    engine::PointerEvent e;
    piece->OnPointerDown(e);  // every drop starts with a touch
    piece->node()->SetLocalPosition(at);
    // The drop is resolved directly from the given point; no drag events are sent, so the node is
    // moved by hand first.
    panel_->Board().PositionCheckPiece(*piece, at, false);
}

void CakeFixture::Tap(int cell) {
    game::PassPiece* piece = At(cell);
    // A fatal assertion leaves just this helper; the calling test carries on after it.
    ASSERT_NE(piece, nullptr) << "no piece on cell " << cell;
    engine::PointerEvent e;
    piece->OnPointerDown(e);
    piece->OnPointerUp(e);
}

void CakeFixture::ExpectListFollowsBoard() const {
    const auto& board = panel_->Board().Pieces();
    const std::vector<int> keys = board.Keys();
    const auto& list = Cake().List;
    // Equal sizes are required before the loop, which indexes the list by the position of each
    // board key. Order counts too: the same pieces in another order fail.
    ASSERT_EQ(list.size(), keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(list[i].Index, keys[i]);
        EXPECT_EQ(list[i].ItemId, board.Find(keys[i])->Data.ItemId);
    }
}

int CakeFixture::Played(const std::string& clip) const {
    int count = 0;
    for (const auto& voice : audio_->voices()) count += voice.clip == clip;
    return count;
}

std::vector<std::string> CakeFixture::Toasts() const {
    std::vector<std::string> texts;
    if (!panel_ || !panel_->PopParent) return texts;
    for (int i = 0; i < panel_->PopParent->childCount(); ++i)
        if (const auto* text = panel_->PopParent->GetChild(i)->GetComponentInChildren<engine::Text>(true))
            texts.push_back(text->text());
    return texts;
}

}  // namespace pass_boards_test
