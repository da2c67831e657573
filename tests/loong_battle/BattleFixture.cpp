/*
 * Opens the Loong board with its battle for tests that play whole levels, and gives them access to
 * the dragon, the pieces and the tutorial step. SetUp puts the shipped bundle and the guide
 * configs in place, and Open must come before Battle, Dragon or TapCell, which work on the open
 * board.
 */
#include "BattleFixture.h"

#include "core/AssetBundleMgr.h"
#include "engine/AssetBundle.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "events/loong/LoongEvent.h"
#include "events/loong/LoongPanel.h"
#include "events/loong/PieceNormal.h"
#include "events/loong/battle/LoongBattle.h"
#include "ui/GuideConfigs.h"
#include "ui/GuidePanel.h"

namespace loong_battle_test {

void BattleFixture::SetUp() {
    PanelCanvasTest::SetUp();
    game::AssetBundleMgr::getInstance().SetAssetBundle(
        game::AssetBundleType::Loong, engine::AssetBundle::LoadFromFolder(engine::Resources::Root() / "bundles/loong"));
    // The tutorial steps are read here, before a test opens a level that may show one.
    mgr_->GuideData = game::GuideConfigs::Load();
    RunFrames(1);
}

game::LoongData& BattleFixture::Data() { return game::LoongEvent::Data(); }

// The saved level and the level passed to the panel are set to the same number. The wait lets the
// opening finish.
game::LoongPanel* BattleFixture::Open(int level) {
    Data().Level = level;
    mgr_->ShowLoongPanel(level);
    RunFor(0.7);
    return Board();
}

game::LoongPanel* BattleFixture::Board() const {
    game::LoongPanel* board = game::LoongEvent::Board(*mgr_);
    return board && board->node()->activeInHierarchy() ? board : nullptr;
}

// Finds the board even while it is hidden, unlike Board(), but needs one to exist.
game::LoongBattle& BattleFixture::Battle() const { return game::LoongBattle::Of(*game::LoongEvent::Board(*mgr_)); }

game::Monster* BattleFixture::Dragon() const { return Battle().GetMonster(); }

// A piece that exists but is inactive counts as gone, so the result tells whether a tap was sent,
// not what the tap did.
bool BattleFixture::TapCell(int cell) {
    game::PieceNormal* piece = Battle().GetGuidePrefab(cell);
    if (!piece || !piece->node()->activeInHierarchy()) return false;
    Tap(piece->Icon->Path());
    return true;
}

int BattleFixture::GuideShown() const {
    const game::GuidePanel* guide = mgr_->GetGuidePanel();
    return guide && guide->node()->activeInHierarchy() ? guide->Index : -1;
}

}  // namespace loong_battle_test
