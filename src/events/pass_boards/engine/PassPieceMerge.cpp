/*
 * Carries out a merge on the piece that stays, and places the bonus items it yields. MergeBegin
 * either breaks a bubble into a fixed item or raises the piece one level through MergeHigher, then
 * lets CheckMergeCoin hand out the bonuses. Bonuses that find no free cell go to the chest or wait
 * in Pending(), from which CheckMergeTool places them later.
 */
#include "events/pass_boards/engine/PassPiece.h"

#include <algorithm>
#include <string>

#include "core/PlayerDataManager.h"
#include "core/UtilTools.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardFlights.h"
#include "events/pass_boards/engine/PassBoardPanel.h"

namespace game {
namespace {

constexpr int kMaxMergeSound = 10;

}  // namespace

// --- merging

void PassPiece::MergeBegin() {
    if (!Script || !MergeInfo) return;
    Script->Board().SetChooseIndex(Data.Index);
    Script->Board().ChoooseAnimation(Data.Index);
    const auto& bubbles = Settings().BubbleChains;
    const auto bubble = std::find_if(bubbles.begin(), bubbles.end(), [this](const auto& b) { return b.first == Chain(); });
    if (bubble != bubbles.end()) {
        PassBoardPanel::PlaySound("Mergelv1");
        MergeAnimation();
        BubbleBreak(bubble->second);
        return;
    }
    // Called while MergeInfo still holds the old level; PieceMerged below sees the new one.
    Script->PieceMerging(*this);
    MergeHigher();
    MergeAnimation();
    CheckMergeCoin();
    PairGuide();
    Script->ChainProgress(node()->position(), MergeInfo->Icon, MergeInfo->Level, MergeInfo->MergeType);
    Script->PieceMerged(*this);
}

void PassPiece::BubbleBreak(int itemId) {
    const MergeItemInfoExcelItem* row = Script->Row(itemId);
    // Checked before anything is changed, so a missing row leaves the record whole.
    if (!row) {
        engine::Log::Error("PassPiece: bubble item ", itemId, " has no row; the piece stays as it was");
        return;
    }
    engine::Tweens::Kill(AnimationId);
    const PieceData initial = UtilTools::getInstance().PieceDataOutputAndStatus(*row);
    MergeInfo = row;
    Data.ItemId = row->Id;
    Data.Count = initial.Count;
    CrownInit();
    SetIcon();
    SetPieceDataStatus(initial.Status);
}

void PassPiece::MergeHigher() {
    const MergeItemInfoExcelItem* next = Script->Row(MergeInfo->MergeType, MergeInfo->Level + 1);
    if (!next) {
        engine::Log::Error("PassPiece: item ", Data.ItemId, " has no next level; the merge leaves it unchanged");
        return;
    }
    // The new record keeps the bonus items still waiting on both merged pieces (the board
    // moved the dragged piece's list here before it left).
    PieceData record;
    record.ItemId = next->Id;
    record.Index = Data.Index;
    // Only the list this board uses for waiting items is carried over. The rest of the record
    // starts from PieceData's defaults, and FillRecord may complete it.
    if (Settings().PendingInDTool) record.DTool = std::move(Data.DTool);
    else record.SavaTool = std::move(Data.SavaTool);
    if (Settings().MergeRecordHook) Script->FillRecord(record);
    Data = std::move(record);
    // Reaching level 2 plays "Mergelv1"; from level 11 on the number stays at 10.
    PassBoardPanel::PlaySound("Mergelv" + std::to_string(std::min(next->Level - 1, kMaxMergeSound)));
    // Set before the calls below, which read the new level and icon from it.
    MergeInfo = next;
    CheckOutputEffect();
    CrownInit();
    SetIcon();
    SetPieceDataStatus(Data.Status);
    if (next->Level >= Settings().MergeEffectFromLevel) ShowEffect(Effect::Merge);
}

void PassPiece::CheckMergeCoin() {
    const PassBoardRow& s = Settings();
    const auto& chains = s.MergeBonusChains;
    const bool chain = s.MergeBonusEveryChain || std::find(chains.begin(), chains.end(), Chain()) != chains.end();
    // MergeHigher has already run, so these tests apply to the level just reached.
    if (!chain || MergeInfo->GenerateIds.empty() || (!s.MergeBonusAtTopLevel && MergeInfo->Level >= MergeInfo->MaxLevel))
        return;
    int toChest = 0;
    for (const int id : MergeInfo->GenerateIds) {
        // Asked again for each id, because every bonus placed can use up a cell: with 2 free cells
        // and 5 ids, 2 are placed and 3 overflow.
        if (!Script->Board().IsCreatePiece()) {
            if (s.BonusOverflowToChest) BonusToChest(id, toChest++);
            else Pending().push_back(id);
            continue;
        }
        PieceData bonus;
        bonus.ItemId = id;
        Script->Board().CreatePiece(bonus, Data.Index, true, {}, false);
    }
    Script->Board().ApplicationPause();
    PlayerDataManager::Save();
}

void PassPiece::BonusToChest(int itemId, int k) {
    const PassRecord record = Script->Record();
    if (!record.Chest) return;
    // Recorded before the flight starts, so the item does not depend on the animation finishing.
    record.Chest->push_back(itemId);
    engine::Node* layer = PassBoardFlights::Layer(*Script);
    engine::Vec3 from = layer ? layer->InverseTransformPoint(node()->position()) : engine::Vec3{};
    from.z = 0;
    // The panel may be gone when the icon lands; the handle then gives null and the callback does
    // nothing.
    const auto owner = Script->handle<PassBoardPanel>();
    Script->MergeItemAnimation(from, MergeInfo->Icon, 1, [owner] {
        // The k-th item starts 0.1 later than the one before: 0, 0.1, 0.2.
        if (PassBoardPanel* panel = owner.get()) panel->ChestInit(true);
    }, 0.1f * static_cast<float>(k));
}

std::vector<int>& PassPiece::Pending() { return Settings().PendingInDTool ? Data.DTool : Data.SavaTool; }

void PassPiece::CheckMergeTool() {
    std::vector<int>& pending = Pending();
    while (Script && !pending.empty() && Script->Board().IsCreatePiece()) {
        PieceData bonus;
        bonus.ItemId = pending.front();
        // Taken off the list before its piece is created, oldest first, so one entry cannot be
        // placed twice.
        pending.erase(pending.begin());
        if (Settings().PendingInDTool) Script->FillRecord(bonus);  // prepared as every new piece
        Script->Board().CreatePiece(bonus, Data.Index, true, {}, false);
    }
}

}  // namespace game
