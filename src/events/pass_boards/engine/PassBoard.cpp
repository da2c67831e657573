/*
 * Keeps a pass board's pieces and decides what a drop does. CreateAllPiece builds the pieces from
 * the panel's record, and changes flow back through ApplicationPause, which rewrites the record's
 * list from the cell map. A drop enters at PositionCheckPiece, which tries a merge first and
 * leaves feeding, swapping, moving or returning to Resolve. The map and each piece's Data.Index
 * describe the same position, so a move has to update both before the record is written.
 */
#include "events/pass_boards/engine/PassBoard.h"

#include <sstream>

#include "core/ConfigMgr.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "events/pass_boards/engine/PassBoardPanel.h"
#include "events/pass_boards/engine/PassPiece.h"

namespace game {
namespace {

char StateLetter(PieceState state) {
    // Indexed by the numeric value of PieceState, so a change in that enum's order needs the same
    // change here.
    static const char letters[] = "NBDXUT";
    const int i = static_cast<int>(state);
    return i >= 0 && i < 6 ? letters[i] : '?';
}

}  // namespace

PassBoard::PassBoard(PassBoardPanel& panel)
    : panel_(panel), grid_(panel.settings()), pieces_(panel.settings().Columns * panel.settings().Rows) {}

engine::Vec3 PassBoard::BackPiecePosition(engine::Vec2 screen) const {
    if (!panel_.PieceParent) return {screen.x, screen.y, 0};
    engine::Vec3 local = panel_.PieceParent->InverseTransformPoint({screen.x, screen.y, 0});
    local.z = 0;
    return local;
}

bool PassBoard::IsCreatePiece() const {
    const PassBoardRow& s = panel_.settings();
    if (!s.ExcludedCellsHoldPieces) return pieces_.Count() < s.Capacity;
    int held = 0;
    // Pieces on excluded cells do not use up capacity when the settings let them stand there.
    for (const int cell : pieces_.Keys()) held += grid_.Excluded(cell) ? 0 : 1;
    return held < s.Capacity;
}

// --- building and placing

std::string PassBoard::Rejects(const PieceData& record) const {
    // The range test comes first because the later ones take the index for a real cell. An empty
    // result means the record is accepted.
    if (!grid_.InsideCell(record.Index)) return "lies outside the grid";
    if (grid_.Excluded(record.Index) && !panel_.settings().ExcludedCellsHoldPieces) return "stands on an excluded cell";
    if (Taken(record.Index)) return "stands on a taken cell";
    if (!panel_.Row(record.ItemId)) return "has an unknown item id";
    return {};
}

void PassBoard::CreateAllPiece() {
    const PassRecord record = panel_.Record();
    if (!record.Valid()) return;
    // A copy, because ApplicationPause clears and refills the same list, which would invalidate
    // the loop if anything during creation reached it.
    const std::vector<PieceData> saved = *record.List;
    for (const PieceData& info : saved) {
        // Checked against the pieces made so far, so of two records with the same cell the first
        // keeps it and the second is dropped.
        const std::string fault = Rejects(info);
        if (!fault.empty()) {
            engine::Log::Error("PassBoard: saved item ", info.ItemId, " at cell ", info.Index, " ", fault,
                               "; it is dropped");
            continue;
        }
        CreatePiece(info, info.Index, false, {}, false);
    }
    // Written once after the loop, which also removes the dropped items from the record.
    ApplicationPause();
}

PassPiece* PassBoard::CreatePiece(PieceData info, int index, bool isOut, engine::Vec3 position, bool isChest,
                                  bool fixedArrival) {
    // With isOut, index is the cell the item comes from and a nearby free cell is searched for it.
    // Without it, index is the destination itself and the caller must have checked that it is
    // free.
    const int cell = isOut ? BackClosestIndex(grid_.Column(index), grid_.Row(index), -1, false) : index;
    const MergeItemInfoExcelItem* row = panel_.Row(info.ItemId);
    if (cell < 0 || !row) {
        engine::Log::Error("PassBoard: item ", info.ItemId, " cannot be placed (cell ", cell, ")");
        return nullptr;
    }
    engine::Node* made = panel_.TakeFromPool(panel_.settings().BoardPiecePool);
    PassPiece* piece = made ? made->GetComponent<PassPiece>() : nullptr;
    if (!piece) {
        engine::Log::Error("PassBoard: the piece pool ", panel_.settings().BoardPiecePool, " gives no piece");
        return nullptr;
    }
    info.Index = cell;
    made->SetActive(true);
    made->SetParent(panel_.PieceParent, false);
    piece->SetRaycastEnabled(false);
    // Mapped before its set-up, so the pair guide that Init runs finds the piece itself.
    pieces_.Add(cell, piece);
    piece->Init(info, *row, panel_);
    // A piece put straight into place is not written to the record here; that is left to the
    // caller, as in CreateAllPiece.
    if (!isOut) {
        piece->GenerateFinish();
        return piece;
    }
    // A zero position stands for no start given: the piece then flies from the chest icon or from
    // its source cell. A start at exactly (0, 0, 0) therefore cannot be asked for.
    const bool fromDefault = position.x == 0 && position.y == 0 && position.z == 0;
    if (fromDefault)
        position = isChest && panel_.settings().ChestStart ? panel_.ChestIconPosition() : IndexChangePosition(index);
    piece->OutputAnimation(position, fixedArrival);
    ApplicationPause();
    return piece;
}

void PassBoard::DeleteIndex(int index) {
    pieces_.Remove(index);
    // CheckPieceDTool ends with ApplicationPause, so the record is rewritten on both paths.
    if (panel_.settings().ToolRecheck)
        CheckPieceDTool();
    else
        ApplicationPause();
}

void PassBoard::CheckPieceDTool() {
    for (const int cell : pieces_.Keys())
        if (PassPiece* piece = pieces_.Find(cell)) piece->CheckMergeTool();
    ApplicationPause();
}

void PassBoard::Resize() { pieces_.Resize(panel_.settings().Columns * panel_.settings().Rows); }

void PassBoard::ApplicationPause() {
    const PassRecord record = panel_.Record();
    if (!record.List) return;
    // The list is rebuilt whole from the map, so a piece has to be added to or removed from the
    // map before this runs, or the record will not show the change.
    record.List->clear();
    for (const int cell : pieces_.Keys()) record.List->push_back(pieces_.Find(cell)->Data);
}

// --- drops

bool PassBoard::Busy(const PassPiece& piece) const { return piece.IsOperate(); }

// During a drag this only asks: it returns the cell of a possible merge, or -1, and changes
// nothing. On a drop it carries out the result and returns -1 whatever happened.
int PassBoard::PositionCheckPiece(PassPiece& piece, engine::Vec3 p, bool isDrag) {
    const std::vector<PieceExchangeData> list = grid_.Candidates(p, piece.Data.Index);
    for (const PieceExchangeData& c : list) {
        PassPiece* target = pieces_.Find(c.index);
        // Both pieces must accept the merge, and the first candidate in the grid's order that fits
        // wins.
        if (!target || Busy(*target) || !piece.IsMerge(target->Data.ItemId) || !target->IsMerge(piece.Data.ItemId)) continue;
        if (isDrag) return c.index;
        PieceMerge(piece, *target);
        return -1;
    }
    if (isDrag) return -1;
    Resolve(piece, list);
    return -1;
}

void PassBoard::Resolve(PassPiece& piece, const std::vector<PieceExchangeData>& list) {
    const PassBoardRow& s = panel_.settings();
    if (panel_.OnlyMerges()) return piece.ReturnPositionAniamtion();
    // Feeding is tried before swapping; otherwise a movable target that accepts the item would
    // just change places with it.
    if (s.FeedingStep)
        for (const PieceExchangeData& c : list) {
            PassPiece* target = pieces_.Find(c.index);
            if (target && !Busy(*target) && c.area >= ConfigMgr::PieceExchangeArea && target->IsInput(piece.Data.ItemId))
                return InputPiece(piece, *target);
        }
    for (const PieceExchangeData& c : list) {
        PassPiece* target = pieces_.Find(c.index);
        if (target && !Busy(*target) && c.area >= ConfigMgr::PieceExchangeArea && piece.IsMove() &&
            (!s.ExchangeNeedsTargetMovable || target->IsMove()))
            return ExchangePiece(piece, c);
    }
    // Reached when no swap was possible. The first free candidate with enough overlap takes the
    // piece, and failing that it goes back to where it came from.
    for (const PieceExchangeData& c : list)
        if (c.area >= ConfigMgr::PieceChangeArea && !Taken(c.index) && (!s.MoveNeedsMovable || piece.IsMove()))
            return ChangePieceIndex(piece, c.index);
    piece.ReturnPositionAniamtion();
}

// Merges the dragged piece1 into piece2, which keeps its cell. piece1 leaves the map first, so its
// old cell is already free for whatever the merge sets off.
void PassBoard::PieceMerge(PassPiece& piece1, PassPiece& piece2) {
    pieces_.Remove(piece1.Data.Index);
    // Bonus items still waiting on the dragged piece stay with the merged one.
    auto& waiting = piece2.Pending();
    waiting.insert(waiting.end(), piece1.Pending().begin(), piece1.Pending().end());
    // Emptied before Destroy, so the waiting items belong to piece2 alone.
    piece1.Pending().clear();
    piece1.Destroy();
    piece2.MergeBegin();
    if (panel_.settings().BoxOpeningOnMerge) PieceBoxInit(piece2.Data.Index);
    if (panel_.settings().ToolRecheck)
        CheckPieceDTool();
    else
        ApplicationPause();
}

void PassBoard::InputPiece(PassPiece& piece1, PassPiece& piece2) {
    // Read before InputAnimation starts, so nothing after that call needs piece1.
    const int itemId = piece1.Data.ItemId;
    pieces_.Remove(piece1.Data.Index);
    piece1.InputAnimation();
    piece2.InputBegin(itemId);
    ApplicationPause();
}

void PassBoard::ExchangePiece(PassPiece& piece1, const PieceExchangeData& candidate) {
    const int k = candidate.index;
    const int from = piece1.Data.Index;
    // The displaced piece goes to the dragged one's old cell in a plain swap; otherwise the grid
    // chooses a cell, and a negative answer cancels the exchange before the map is touched.
    const int k2 = panel_.settings().PlainSwap
                       ? from
                       : grid_.BackExchangePieceIndex(candidate, from, IsCreatePiece(), [this](int c) { return Taken(c); });
    PassPiece* piece2 = pieces_.Find(k);
    if (!piece2 || k2 < 0) return piece1.ReturnPositionAniamtion();
    SetChooseIndex(k);
    // Both cells are emptied before either is filled, since each piece may move into the other's
    // cell. In a plain swap from 3 to 7, piece1 ends at 7 and piece2 at 3.
    pieces_.Remove(from);
    pieces_.Remove(k);
    pieces_.Add(k, &piece1);
    pieces_.Add(k2, piece2);
    piece1.Data.Index = k;
    piece2->Data.Index = k2;
    piece1.PieceMoveFinishChangeIndexAnimation();
    piece2->PieceMoveFinishChangeIndexAnimation();
    ApplicationPause();
}

void PassBoard::ChangePieceIndex(PassPiece& piece, int index) {
    SetChooseIndex(index);
    pieces_.Remove(piece.Data.Index);
    pieces_.Add(index, &piece);
    // Must come before ApplicationPause, which stores the piece's own Data and not the map's key.
    piece.PieceMoveFinishChangeIndex(index);
    ApplicationPause();
}

int PassBoard::BackClosestIndex(int ix, int iy, int index, bool isContain) const {
    return grid_.BackClosestIndex(ix, iy, index, isContain, [this](int c) { return Taken(c); });
}

void PassBoard::PieceBoxInit(int index) {
    const int c = grid_.Column(index);
    const int r = grid_.Row(index);
    const PassBoardRow& s = panel_.settings();
    // Each row holds a border test and a column and row step, for the neighbours above, left,
    // right and below. With 5 columns, column 4 fails 4 <= 3, so the search does not run past the
    // right edge.
    const int around[4][3] = {{r >= 1, 0, -1}, {c >= 1, -1, 0}, {c <= s.Columns - 2, 1, 0}, {r <= s.Rows - 2, 0, 1}};
    for (const auto& a : around) {
        if (!a[0]) continue;
        PassPiece* piece = pieces_.Find(grid_.CellOf(c + a[1], r + a[2]));
        if (piece && piece->Data.Status == PieceState::Boxed) panel_.OpenBoxedNeighbour(*piece);
    }
}

void PassBoard::PlayReduceEffect(int index) const {
    if (PassPiece* piece = pieces_.Find(index)) piece->ReduceEffect();
}

void PassBoard::RemoveReduceEffect(int index) const {
    if (PassPiece* piece = pieces_.Find(index)) piece->AmplifyEffect();
}

// --- selection frame

engine::Vec3 PassBoard::FrameCentre(int cell) const {
    // Cell positions count from PieceParent while the frame's do not, so the parent's own offset
    // is added.
    const engine::Vec3 offset = panel_.PieceParent ? panel_.PieceParent->localPosition() : engine::Vec3{};
    return IndexChangePosition(cell) + offset;
}

void PassBoard::SetChooseIndex(int value) {
    engine::Node* frame = panel_.Choose;
    // Choosing the same cell again leaves a running pulse alone. A new cell moves the frame but
    // does not show it; ChoooseAnimation does that.
    if (value != ChooseIndex) {
        ChooseIndex = value;
        engine::Tweens::Kill(panel_.settings().SelectionTweenId);
        if (frame) {
            engine::Tweens::Kill(frame);
            frame->SetLocalScale({1, 1, 1});
            frame->SetLocalPosition(FrameCentre(value));
        }
    }
    // Stands outside the change test, so -1 hides the frame even if nothing was chosen before.
    if (value == -1) SetChooseStatus(false);
}

void PassBoard::SetChooseStatus(bool value) {
    engine::Node* frame = panel_.Choose;
    if (!value) {
        engine::Tweens::Kill(panel_.settings().SelectionTweenId);
        if (frame) {
            engine::Tweens::Kill(frame);
            frame->SetLocalScale({1, 1, 1});
        }
    }
    if (frame) frame->SetActive(value);
}

void PassBoard::ChoooseAnimation(int index) {
    engine::Node* frame = panel_.Choose;
    // A call for a cell that is no longer the chosen one is ignored, so a late animation cannot
    // pull the frame back.
    if (index != ChooseIndex || !frame) return;
    frame->SetActive(true);
    frame->SetLocalPosition(FrameCentre(index));
    engine::Tweens::Kill(panel_.settings().SelectionTweenId);
    engine::Tweens::Sequence()
        .Append(engine::Tweens::Scale(frame, 0.9f, 0.1f))
        .Append(engine::Tweens::Scale(frame, 1, 0.1f))
        .SetId(panel_.settings().SelectionTweenId);
}

// Draws the grid as text, one line per row, for reading in a log or a test. Entries are padded on
// the left to six characters: item 245 in the first state becomes 245N after two spaces, and an
// empty cell is a dot after five.
std::string PassBoard::Describe() const {
    std::ostringstream out;
    const PassBoardRow& s = panel_.settings();
    for (int r = 0; r < s.Rows; ++r) {
        for (int c = 0; c < s.Columns; ++c) {
            const PassPiece* piece = pieces_.Find(grid_.CellOf(c, r));
            const std::string text = piece ? std::to_string(piece->Data.ItemId) + StateLetter(piece->Data.Status) : ".";
            out << (c ? " " : "") << std::string(text.size() < 6 ? 6 - text.size() : 0, ' ') << text;
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace game
