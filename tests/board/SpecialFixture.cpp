/*
 * Puts a live canvas, panel manager and top bar around the board, so that tests can press real
 * buttons and read one player record. SetUp installs the chain, the tables and the record first; a
 * test then calls Open to lay its board. Tap and Active reach panels by name through the manager,
 * while Stored reads the preference store instead of memory. The overrides set here outlive a
 * single test, so TearDown has to take them back.
 */
#include "SpecialFixture.h"

#include <gtest/gtest.h>

#include "board/AtlasPanel.h"
#include "board/AtlasTips.h"
#include "board/SpecialOrders.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/UtilTools.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Prefs.h"
#include "engine/Resources.h"
#include "hud/Interface.h"
#include "support/EngineTest.h"
#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace board_test {
namespace {

// The trigger is fixed at 1011, so rows differ in what unlocks them through `after` alone.
game::SpecityTaskItemsConfigs Row(int id, int after, std::vector<int> targets, std::vector<game::CommodityItem> rewards,
                                  std::vector<game::PieceType> destroy = {}) {
    game::SpecityTaskItemsConfigs row;
    row.TaskId = id;
    row.CompleteSpecityId = after;
    row.TriggerId = 1011;
    row.TargetId = std::move(targets);
    row.RewardList = std::move(rewards);
    row.DestroyList = std::move(destroy);
    return row;
}

}  // namespace

void SpecialFixture::SetUp() {
    BoardFixture::SetUp();
    ASSERT_TRUE(engine::Prefs::Open(dataDir()));
    using game::CommodityType;
    // No row has the id 999, so finishing the others cannot unlock 703.
    chain_.List = {
        Row(701, 0, {1012, 1021}, {{CommodityType::Energy, 0, 20}, {CommodityType::Diamond, 0, 10}}, {game::PieceType::Fish}),
        Row(702, 701, {1013}, {{CommodityType::Gold, 0, 50}, {CommodityType::Piece, 1005, 1}}),
        Row(703, 999, {1014}, {}),
    };
    // The override points at a member of this fixture and must be cleared before the fixture is
    // destroyed.
    game::SpecialOrders::Override(&chain_);
    engine::Node* root = engine::Node::Create("Canvas");
    root->AddComponent<engine::Canvas>()->SetReferenceResolution({1080, 1920});
    engine::Node* canvas = engine::Resources::Instantiate("panel/GameCanvas", root);
    ASSERT_NE(canvas, nullptr);
    mgr_ = canvas->AddComponent<game::CanvasMgr>();
    mgr_->SetGameDataMgr(&tables_);
    mgr_->IsPlot = true;  // the pop-up queue waits; tests open panels themselves
    engine::Node* bar = engine::Resources::Instantiate("panel/Interface", canvas);
    ASSERT_NE(bar, nullptr);
    hud_ = bar->AddComponent<game::Interface>();
    hud_->SetCanvasMgr(mgr_);
    // Row 701 comes after 0, so 0 has to be in the completed list for the chain to begin.
    game::RecordOf(Player().TaskData).Complete = {0};
    game::UtilTools::getInstance().AtlasTips = [] { game::AtlasTips::Refresh(); };
}

void SpecialFixture::TearDown() {
    game::SpecialOrders::Override(nullptr);
    game::AtlasPanel::Override(nullptr);
    game::UtilTools::getInstance().AtlasTips = nullptr;
    testing_support::ResetEngine();
    game::PlayerDataManager::Reset();
    engine::Prefs::Close();
    BoardFixture::TearDown();
}

// canvas_ is set first so that the manager is already there when the board is laid.
void SpecialFixture::Open(const std::vector<Cell>& cells) {
    canvas_ = mgr_;
    Lay(cells);
}

game::PlayerData& SpecialFixture::Player() { return game::PlayerDataManager::playerData(); }

// Replaces stage and id together; the record takes them in the reverse order of the parameters.
void SpecialFixture::SetSpecial(int id, game::SpecialTaskStatus status) {
    game::RecordOf(Player().SpecialTaskData) = {status, id};
}

engine::Node* SpecialFixture::PanelNode(const std::string& panel) const {
    game::BasePanel* p = mgr_->GetPanel(panel);
    return p ? p->node() : nullptr;
}

bool SpecialFixture::Active(const std::string& panel) const { return mgr_->IsPanelActive(panel); }

// Invokes the click listeners directly without asking whether the panel is active, so a test can
// also tap one that has closed. A failed ASSERT leaves only this method, and the calling test runs
// on.
void SpecialFixture::Tap(const std::string& panel, const std::string& path) const {
    engine::Node* root = PanelNode(panel);
    ASSERT_NE(root, nullptr) << panel;
    engine::Node* node = root->Find(path);
    ASSERT_NE(node, nullptr) << panel << "/" << path;
    auto* button = node->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << panel << "/" << path;
    button->onClick().Invoke();
}

// A save that is missing or does not parse gives a default record, so the caller's expectations
// fail on plain values.
game::PlayerData SpecialFixture::Stored() {
    auto stored = game::PlayerData::Parse(engine::Prefs::GetString(game::PlayerDataManager::savekey));
    return stored ? *stored : game::PlayerData{};
}

}  // namespace board_test
