/*
 * Spends a shovel on a brick or remains box and, once the depth test passes, moves the board two
 * rows deeper. A dig runs from MiningAnimation through the shovel's strike into SoilEffect,
 * MiningInit, Settle and CheckComplete; a touch that took its piece off the board joins at Settle.
 * For a depth step the record changes first and the pieces are laid again from it. UpdateData
 * starts the slide, and SlideFinish ends it and lets the depth test run again.
 */
#include "events/archaeology/ArchaeologyPanel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "core/ConfigMgr.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/PieceFunctionType.h"
#include "engine/Ease.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/archaeology/ArchaeologyConfigs.h"
#include "events/archaeology/ArchaeologyRules.h"
#include "events/common/TreasureHammera.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

using R = ArchaeologyRules;

constexpr float kRowStep = 100;
const engine::Vec3 kShovelOffset{64, 16, 0};
constexpr float kSoilScale = 0.7f;
constexpr float kSoilLife = 2;
constexpr float kSlideTime = 0.5f;
constexpr float kChestFlightScale = 0.8f;

}  // namespace

// --- digging

void ArchaeologyPanel::MiningAnimation(PassPiece& piece) {
    // The second guide is tested before the first flag is cleared, so one call shows at most one
    // of them: with both flags set, the first dig shows kDigGuide and the next kSecondDigGuide.
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (flags.archaeology2 && !flags.archaeology1) {
        flags.archaeology2 = false;
        ShowGuideRow(kSecondDigGuide, nullptr);
    }
    if (flags.archaeology1) {
        flags.archaeology1 = false;
        ShowCellGuide(kDigGuide, 14);
    }
    ArchaeologyData& d = Data();
    // Leaves before the mask goes up and the count drops, so asking for a dig with no shovels
    // changes neither.
    if (d.Count < 1) return OnClickedPickBtn();
    CanvasMgr* mgr = canvasMgr();
    if (mgr) mgr->ShowTopMask();
    --d.Count;
    CountInit();
    // The strike carries the cell and not the piece, which may have gone by the time the shovel
    // lands; SoilEffect looks the cell up again.
    const int cell = piece.Data.Index;
    const engine::Vec3 p = node()->InverseTransformPoint(piece.node()->position());
    engine::Node* made = HammeraParent ? TakeFromPool(kShovelPool) : nullptr;
    auto* shovel = made ? made->GetComponent<TreasureHammera>() : nullptr;
    const auto self = handle<ArchaeologyPanel>();
    auto strike = [self](engine::Vec3 at, int index, bool) {
        if (ArchaeologyPanel* panel = self.get()) panel->SoilEffect(at, index);
    };
    // The shovel is already counted off and the mask may be up, so the strike is made directly:
    // SoilEffect still digs the piece and takes the mask down.
    if (!shovel) {
        engine::Log::Warning("ArchaeologyPanel: no shovel in the pool ", kShovelPool, "; the dig lands at once");
        return SoilEffect(p, cell);
    }
    made->SetActive(true);
    made->SetParent(HammeraParent, false);
    made->SetLocalPosition(p + kShovelOffset);
    made->SetLocalScale({1, 1, 1});
    shovel->Init(strike, p, cell, Pool(), kShovelPool);
}

void ArchaeologyPanel::SoilEffect(engine::Vec3 p, int index) {
    if (PassPiece* piece = Board().Pieces().Find(index)) MiningInit(*piece);
    if (engine::Node* effect = EffectParent ? TakeFromPool(ConfigMgr::SoilEffect) : nullptr) {
        effect->SetActive(true);
        effect->SetParent(EffectParent, false);
        effect->SetLocalScale({kSoilScale, kSoilScale, kSoilScale});
        effect->SetLocalPosition(p);
        const auto self = handle<ArchaeologyPanel>();
        const engine::NodeHandle held = effect->handle();
        engine::Tweens::Sequence().AppendInterval(kSoilLife).AppendCallback([self, held] {
            ArchaeologyPanel* panel = self.get();
            if (panel && held.get()) panel->GiveToPool(ConfigMgr::SoilEffect, held.get());
        });
    }
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideTopMask();
}

void ArchaeologyPanel::MiningInit(PassPiece& piece) {
    if (piece.Chain() == R::kRemainsBox) {
        if (piece.MergeInfo) OutputOrWait(piece, piece.MergeInfo->GenerateIds);
    } else if (R::IsBrick(piece.Data) && !R::UsedUp(piece.Data)) {
        // The goods are worked out before SavaTool[3] goes up, so they belong to the tier being
        // dug, and the brick is redrawn after the count has changed.
        OutputOrWait(piece, R::TierGoods(piece.Data, Configs()));
        ++piece.Data.SavaTool[3];
        ShowBrick(piece);
    }
    Board().ApplicationPause();
    Settle();
}

// Only a touch that took its piece off the board can have cleared a cell: a plain select tap
// must not start the depth step, which would lift a coin still waiting to be tapped.
void ArchaeologyPanel::TouchEnd(const PassPiece& touched) {
    if (touched.IsDestroy) Settle();
    Rervet(true);
}

void ArchaeologyPanel::Settle() {
    for (const int cell : Board().Pieces().Keys()) {
        PassPiece* piece = Board().Pieces().Find(cell);
        // A used-up brick whose DTool still holds goods stays on its cell, as removing it would
        // lose them; a later Settle takes it once the list is empty.
        if (!piece || !R::UsedUp(piece->Data) || !piece->Data.DTool.empty()) continue;
        if (Board().ChooseIndex == cell) Board().SetChooseIndex(-1);
        Board().DeleteIndex(cell);
        Board().PieceBoxInit(cell);
        piece->Destroy();
    }
    // Once every used-up brick has gone and opened its neighbours: a step taken earlier would lay
    // the board anew under the loop.
    CheckComplete();
}


// --- the depth step

void ArchaeologyPanel::CheckComplete() {
    // False from the moment a step is accepted until SlideFinish, so a Settle during the slide
    // cannot start a second step.
    if (!IsCheck) return;
    Board().ApplicationPause();  // the test reads the saved list, so it must follow the board
    if (!R::CanGoDeeper(Data().List, Data().DepthCount)) return;
    IsCheck = false;
    Rervet(false);
    UpdateData();
}

// The record steps first (one rule for the save and the board) and is saved; the board is then
// laid again from it two rows low, and its layer of pieces slides up two rows into place.
void ArchaeologyPanel::UpdateData() {
    ArchaeologyData& d = Data();
    const GameDataMgr* tables = Tables();
    if (!tables) {
        engine::Log::Error("ArchaeologyPanel: no tables; the board stays at its depth");
        // CheckComplete has already cleared IsCheck and stopped the idle hint; without restoring
        // both here, no later depth test would run.
        IsCheck = true;
        Rervet(true);
        return;
    }
    if (CanvasMgr* mgr = canvasMgr()) mgr->ShowSpecityTopMask();
    const engine::Vec3 chest = ChestIcon ? InPrefab(ChestIcon->node()->position()) : engine::Vec3{};
    // These flights read positions and icons from the old pieces, so they must start before the
    // record steps and those pieces are destroyed.
    for (const int cell : Board().Pieces().Keys()) {
        const PassPiece* piece = Board().Pieces().Find(cell);
        if (cell < R::kLiftedCells && piece && piece->MergeInfo && ChestIcon)
            ItemAnimation(InPrefab(piece->node()->position()), chest, 1, kChestFlightScale, kChestFlightScale,
                          piece->MergeInfo->Icon, nullptr);
    }
    R::StepDeeper(d, Configs(), *tables);
    std::vector<PassPiece*> old;
    for (const int cell : Board().Pieces().Keys()) old.push_back(Board().Pieces().Find(cell));
    Board().Resize();
    for (PassPiece* piece : old) piece->Destroy();
    Board().CreateAllPiece();
    // With two rows to a step this is 100 * 2 = 200: a piece whose place is y = 300 starts at 100,
    // and the layer's rise of 200 brings it to 300.
    const engine::Vec3 below{0, kRowStep * R::kDepthStep, 0};
    for (const int cell : Board().Pieces().Keys())
        Board().Pieces().Find(cell)->node()->SetLocalPosition(Board().IndexChangePosition(cell) - below);
    Board().SetChooseIndex(-1);
    ChestInit(true);
    DepthInit();
    PlayerDataManager::Save();
    // The pieces' holder is the layer that slides.
    engine::Node* layer = PieceParent;
    // Set before the layer test because SlideFinish returns at once while it is false, which would
    // leave the mask up and IsCheck false.
    sliding_ = true;
    if (!layer) return SlideFinish();
    layerRest_ = layer->localPosition();
    const auto self = handle<ArchaeologyPanel>();
    engine::Tweens::LocalMove(layer, layerRest_ + below, kSlideTime).SetEase(engine::Ease::Linear).OnComplete([self] {
        if (ArchaeologyPanel* panel = self.get()) panel->SlideFinish();
    });
}

void ArchaeologyPanel::SlideFinish() {
    if (!sliding_) return;
    sliding_ = false;
    // The layer drops back to its rest position and the pieces rise to their own cells in the same
    // call, so the two shifts cancel and nothing jumps on screen.
    if (PieceParent) {
        engine::Tweens::Kill(PieceParent);
        PieceParent->SetLocalPosition(layerRest_);
    }
    for (const int cell : Board().Pieces().Keys())
        Board().Pieces().Find(cell)->node()->SetLocalPosition(Board().IndexChangePosition(cell));
    IsCheck = true;
    Rervet(true);
    Board().ApplicationPause();
    PlayerDataManager::Save();
    if (CanvasMgr* mgr = canvasMgr()) mgr->HideSpecityTopMask();
}


}  // namespace game
