/*
 * Shows the Farm's tutorial steps by adjusting a guide row to where its target stands on the
 * panel. Steps 226, 227, 229, 230, 231 and 233 are each guarded by a saved flag that is cleared
 * before the row is shown, so the step does not repeat. Steps 228 and 232 check no flag and rely
 * on being called at the right moment. Step 231 leaves its cell in GuideIndex, and step 232 finds
 * the piece again through it.
 */
#include "events/pass_boards/farm/FarmPanel.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/pass_boards/cards/PassTaskItem.h"
#include "events/pass_boards/engine/PassPiece.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {

// --- guides

engine::Vec3 FarmPanel::CellInPanel(int cell) const {
    const engine::Vec3 offset = PieceParent ? PieceParent->localPosition() : engine::Vec3{};
    // Board positions are relative to PieceParent, so its offset is added to reach the panel's
    // space. Only its translation is counted, not a scale or rotation.
    return Board().IndexChangePosition(cell) + offset;
}

engine::Vec3 FarmPanel::InPrefabSpace(const engine::Node* at) const {
    if (!at) return {};
    // Without a PrefabParent the world position is used as it is, and a null node gives the
    // origin.
    engine::Vec3 p = PrefabParent ? PrefabParent->InverseTransformPoint(at->position()) : at->position();
    p.z = 0;
    return p;
}

void FarmPanel::GuideInit() {
    FarmData& farm = Farm();
    if (!farm.IsGuide) return;
    farm.IsGuide = false;
    const engine::Vec3 a = InPrefabSpace(node()->Find("bg/img5"));
    ShowGuideRow(226, [a](GuideItemConfigs& row) {
        row.Position = {a.x, a.y};
        row.FingerPosition = a;
        row.Size = {498, 267};
        row.TalkPosition = {0, a.y + 300, 0};
    });
}

void FarmPanel::GuideTwoInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.farm1) return;
    flags.farm1 = false;
    ShowGuideRow(227, [](GuideItemConfigs& row) {
        row.TalkPosition = {0, -260, 0};
        row.Size = {300, 300};
        row.Position = {-100, 40};
    });
}

void FarmPanel::GuideThreeInit() {
    // The hole lies on the strip where this board draws it: its pictures and the bar under them.
    const engine::Vec3 strip = Content ? Content->localPosition() : engine::Vec3{0, 493, 0};
    ShowGuideRow(228, [strip](GuideItemConfigs& row) {
        row.TalkPosition = {0, 193, 0};
        row.Size = {840, 110};
        // With the fallback strip height of 493, the centre lies at 481.
        row.Position = {0, strip.y - 12};
    });
}

void FarmPanel::GuideFourInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.farm3) return;
    flags.farm3 = false;
    const engine::Vec3 p = CattleBtn ? CattleBtn->localPosition() : engine::Vec3{};
    ShowGuideRow(230, [p](GuideItemConfigs& row) {
        row.Size = {240, 350};
        row.Position = {p.x, p.y};
        row.FingerPosition = p;
        row.TalkPosition = p + engine::Vec3{0, 300, 0};
    });
}

void FarmPanel::ShowPieceGuide(int step, PassPiece& piece, bool finger) {
    const engine::Vec3 p = CellInPanel(piece.Data.Index);
    // The piece is also selected on the board, so the selection and the guide point at the same
    // cell.
    Board().SetChooseIndex(piece.Data.Index);
    Board().SetChooseStatus(true);
    ShowGuideRow(step, [p, finger](GuideItemConfigs& row) {
        row.TalkPosition = {0, p.y - 300, 0};
        // Without a finger, the row keeps its own size and position and only the talk box moves.
        // For a piece at y = 100 the talk box goes to -200, and a finger would go to 70.
        if (!finger) return;
        row.Size = {100, 100};
        row.Position = {p.x, p.y};
        row.FingerPosition = {p.x, p.y - 30, 0};
    });
}

void FarmPanel::ItemGuides(PassPiece& piece) {
    // A piece that is boxed, under a cloud or being destroyed returns before the flags are
    // touched, so the step stays available for a later piece.
    if (piece.Data.Status != PieceState::Normal || PieceLocked(piece) || piece.IsDestroy) return;
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (piece.Data.ItemId == FarmRules::kPenFeed && flags.farm2) {
        flags.farm2 = false;
        ShowPieceGuide(229, piece, true);
    } else if (piece.Data.ItemId == FarmRules::kGrassItem && flags.farm4) {
        flags.farm4 = false;
        // The cell is kept instead of a pointer, because the piece may move or be destroyed before
        // step 232 asks for it.
        GuideIndex = piece.Data.Index;
        ShowPieceGuide(231, piece, false);
    }
}

void FarmPanel::GuideFiveInit() {
    PassPiece* piece = GuideIndex >= 0 ? Board().Pieces().Find(GuideIndex) : nullptr;
    if (!piece) {
        // The item has left its cell: nothing to point at, and the overlay must not stay up.
        if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
        return;
    }
    // The cell is checked afresh: any usable item 1788 standing there will do, even if it is not
    // the piece step 231 showed.
    if (piece->Data.ItemId == FarmRules::kGrassItem && piece->Data.Status == PieceState::Normal && !PieceLocked(*piece)) {
        ShowPieceGuide(232, *piece, true);
        return;
    }
    // Another item stands there now: the step ends here, without leaving the overlay up.
    if (CanvasMgr* mgr = canvasMgr()) mgr->CloseGuidePanel();
}

void FarmPanel::GuideSixInit() {
    UserOperateData& flags = RecordOf(Player().OperateData);
    if (!flags.farm5) return;
    flags.farm5 = false;
    const engine::Vec3 a = InPrefabSpace(node()->Find("bg/img5"));
    ShowGuideRow(233, [a](GuideItemConfigs& row) {
        row.TalkPosition = {0, a.y + 300, 0};
        row.Size = {498, 267};
        row.Position = {a.x, a.y};
    });
}

}  // namespace game
