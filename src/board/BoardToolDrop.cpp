/*
 * Handles the split and upgrade tools when they are dropped on another piece. Drop checks the
 * pair, holds the board still and opens the confirm panel; the work itself happens in
 * PieceDecompose or PieceUpgradation once the player agrees. Both use up the tool and end with
 * AgainUpdate, while declining ends the drag.
 */
#include "board/BoardToolDrop.h"

#include "board/BoardPanels.h"
#include "board/CheckerboardPanel.h"
#include "board/Piece.h"
#include "core/UtilTools.h"
#include "engine/Log.h"

namespace game {

bool BoardToolDrop::GetDecomposeStatus(const Piece& piece) {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    const PieceFunctionType cate = piece.Category();
    const PieceState s = piece.Data.Status;
    // Level 2 is the lowest that can be split, since the halves come from the level below.
    return row && row->Level >= 2 && (s == PieceState::Normal || s == PieceState::Burial) &&
           (cate == PieceFunctionType::Tool || cate == PieceFunctionType::AutoTool || cate == PieceFunctionType::Normal) &&
           row->MaxLevel > 1;
}

bool BoardToolDrop::GetUpgradationStatus(const Piece& piece) {
    const MergeItemInfoExcelItem* row = piece.MergeInfo;
    const PieceState s = piece.Data.Status;
    // The level must be under the maximum: 4 of 8 passes, 8 of 8 does not.
    return row && row->MaxLevel > 1 && row->Level < row->MaxLevel && s != PieceState::Bubble &&
           s != PieceState::Disable && piece.Category() == PieceFunctionType::Normal;
}

bool BoardToolDrop::Drop(CheckerboardPanel& board, Piece& tool, Piece& target) {
    const bool split = tool.Data.ItemId == kSplitTool && GetDecomposeStatus(target);
    const bool upgrade = !split && tool.Data.ItemId == kUpgradeTool && GetUpgradationStatus(target);
    if (!split && !upgrade) return false;
    board.IsUpdate = false;
    board.OperateInterval = 0;
    // The panel stays open for a while, so the pieces are held by handle and checked again on
    // confirm; if either is gone, nothing happens.
    const engine::Handle<Piece> d = tool.handle<Piece>();
    const engine::Handle<Piece> t = target.handle<Piece>();
    CheckerboardPanel* b = &board;
    auto confirm = [b, d, t, split] {
        Piece* dp = d.get();
        Piece* tp = t.get();
        if (!dp || !tp || dp->IsDestroy || tp->IsDestroy) return;
        split ? PieceDecompose(*b, *dp, *tp) : PieceUpgradation(*b, *dp, *tp);
    };
    BoardPanels::ShowDecomposePanel(board, target.Data.ItemId, split ? kSplitTool : kUpgradeTool, confirm,
                                    [b] { b->PieceEndDrag(); });
    return true;
}

void BoardToolDrop::PieceDecompose(CheckerboardPanel& board, Piece& tool, Piece& target) {
    // The lower row is looked up before anything is removed, so a missing row leaves both pieces
    // in place. MergeInfo must be set, which GetDecomposeStatus has checked in Drop.
    const MergeItemInfoExcelItem* below = board.Row(target.MergeInfo->MergeType, target.MergeInfo->Level - 1);
    if (!below) {
        engine::Log::Error("BoardToolDrop: item ", target.Data.ItemId, " has no level below; nothing is split");
        return;
    }
    // Copied now because the target is destroyed before its cell is used again.
    const int cell = target.Data.Index;
    board.Pieces.Remove(tool.Data.Index);
    tool.Destroy();
    board.Pieces.Remove(cell);
    target.Destroy();
    const PieceData info = UtilTools::getInstance().PieceDataOutputAndStatus(*below);
    // One record serves both halves: a level 5 target becomes two pieces of level 4.
    board.CreatePiece(info, cell, true, false, cell);
    board.CreatePiece(info, cell, true, false, -1);
    board.AppearNewPieceCheck(below->Id);
    board.ApplicationPause();
    board.SetChooseIndex(-1);
    board.AgainUpdate();
}

void BoardToolDrop::PieceUpgradation(CheckerboardPanel& board, Piece& tool, Piece& target) {
    board.Pieces.Remove(tool.Data.Index);
    tool.Destroy();
    target.MergeBegin();
    board.CheckAuto();
    // The id is read after MergeBegin, so the check sees the piece as the merge step left it.
    board.AppearNewPieceCheck(target.Data.ItemId);
    board.ApplicationPause();
    board.SetChooseIndex(-1);
    board.AgainUpdate();
}

}  // namespace game
