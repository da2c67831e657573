/*
 * Settles where a piece goes when it is let go or held over the board. PositionCheckPiece builds
 * one list of candidate cells from the drop point and runs it through ever weaker rules, and the
 * first entry that passes decides the outcome. Each outcome has its own method, which changes the
 * shared Pieces map, starts the piece's animation and then calls ApplicationPause. A merge also
 * goes through PieceBoxInit, which releases the boxed or locked pieces around the merge cell or in
 * a fixed region.
 */
#include "events/board_events/EventBoardPanel.h"

#include <algorithm>
#include <vector>

#include "board/engine/BoardDrops.h"
#include "board/engine/BoardGrid.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardGrid.h"
#include "events/board_events/EventPiece.h"
#include "events/board_events/EventProducer.h"

namespace game {
namespace {

// Alice's merge cells that open fixed regions instead of their neighbours.
struct Region {
    int cell;
    // Pieces on these cells get CompleteLock, those in unlock get BoxUnlock; cells without a piece
    // are skipped.
    std::vector<int> complete;
    std::vector<int> unlock;
};

// With seven cells to a row, 14 is column 0 of row 2: it completes column 0 below itself and
// unlocks cell 7 plus column 1 from row 2 down. Cell 20 mirrors this on the right edge.
const std::vector<Region>& AliceRegions() {
    static const std::vector<Region> regions{
        {14, {21, 28, 35, 42, 49, 56}, {7, 15, 22, 29, 36, 43, 50, 57}},
        {20, {27, 34, 41, 48, 55, 62}, {13, 19, 26, 33, 40, 47, 54, 61}},
        {32, {37, 38, 39, 44, 45, 46}, {25, 31, 33}},
    };
    return regions;
}

// Keeps pieces that are still being generated or already being destroyed from becoming a merge,
// feed or swap target.
bool Usable(const EventPiece* piece) { return piece && !piece->IsGenerate && !piece->IsDestroy; }

}  // namespace

// The drop rule: a piece let go on the board merges, feeds a producer, swaps or moves, in that
// order; a merge opens the cells around it.

int EventBoardPanel::PositionCheckPiece(EventPiece& piece, engine::Vec3 p1, bool isDrag) {
    const std::vector<PieceExchangeData> list = EventBoardGrid::Candidates(piece.Cell(), p1);
    const PieceExchangeData* partner =
        BoardDrops::MergePartner(Pieces, piece, list, [](const EventPiece& target) { return Usable(&target); });
    // While dragging, the call only reports the cell that would merge, or -1, and leaves the board
    // unchanged. A real drop returns -1 whatever happens.
    if (isDrag) return partner ? partner->index : -1;
    if (partner) {
        PieceMerge(piece, *Pieces.Find(partner->index));
        return -1;
    }
    for (const PieceExchangeData& info : list) {
        EventPiece* target = Pieces.Find(info.index);
        if (info.area < EventBoardGrid::kExchangeArea || !Usable(target) ||
            !EventProducer::IsInput(*target, piece.Data.ItemId))
            continue;
        InputPiece(piece, *target);
        return -1;
    }
    for (const PieceExchangeData& info : list) {
        EventPiece* target = Pieces.Find(info.index);
        if (info.area < EventBoardGrid::kExchangeArea || !Usable(target)) continue;
        // Disabled and boxed pieces hold their cell, so a drop on one cannot push it away.
        if (target->Data.Status == PieceState::Disable || target->Data.Status == PieceState::Boxed) continue;
        ExchangePiece(piece, info);
        return -1;
    }
    for (const PieceExchangeData& info : list) {
        if (info.area < EventBoardGrid::kChangeArea || Pieces.Contains(info.index)) continue;
        ChangePieceIndex(piece, info.index);
        return -1;
    }
    // No candidate accepted the piece, so it goes back and the map stays as it was.
    piece.ReturnPositionAniamtion();
    return -1;
}

void EventBoardPanel::PieceMerge(EventPiece& piece1, EventPiece& piece2) {
    // The dragged piece leaves the map before it is destroyed, so the later checks cannot find it.
    // The result stays on piece2's cell, which is also the centre of the release.
    Pieces.Remove(piece1.Cell());
    piece1.Destroy();
    piece2.MergeBegin();
    PieceBoxInit(piece2.Cell());
    CheckAuto();
    AppearNewPieceCheck();
    ApplicationPause();
    if (spec_->easterRules && parts.mergeGuide) parts.mergeGuide(piece2);
}

void EventBoardPanel::InputPiece(EventPiece& piece1, EventPiece& piece2) {
    // The id is copied first because piece1 is on its way out once its input animation starts.
    const int itemId = piece1.Data.ItemId;
    Pieces.Remove(piece1.Cell());
    piece1.InputAnimation();
    EventProducer::InputBegin(piece2, itemId);
    ApplicationPause();
    AppearNewPieceCheck();
}

void EventBoardPanel::ExchangePiece(EventPiece& piece1, const PieceExchangeData& info) {
    const int t = info.index;
    const int o = piece1.Cell();
    EventPiece* q = Pieces.Find(t);
    if (!q) return;
    // The displaced piece's new cell is worked out while the map still shows the old layout; both
    // pieces move only in Exchange.
    const int d = EventBoardGrid::BackExchangePieceIndex(Pieces, info, o);
    SetChooseIndex(t);
    BoardDrops::Exchange(Pieces, piece1, t, *q, d);
    piece1.PieceMoveFinishChangeIndexAnimation();
    q->PieceMoveFinishChangeIndexAnimation();
    ApplicationPause();
    CheckAuto();
}

void EventBoardPanel::ChangePieceIndex(EventPiece& piece, int index) {
    SetChooseIndex(index);
    BoardDrops::Move(Pieces, piece, index);
    piece.PieceMoveFinishChangeIndexAnimation();
    CheckAuto();
    ApplicationPause();
}

void EventBoardPanel::PieceBoxInit(int index) {
    if (spec_->aliceRegions) {
        for (const Region& region : AliceRegions()) {
            if (region.cell != index) continue;
            for (const int cell : region.complete)
                if (EventPiece* p = Pieces.Find(cell)) p->CompleteLock();
            for (const int cell : region.unlock)
                if (EventPiece* p = Pieces.Find(cell)) p->BoxUnlock();
            // A region replaces the neighbour rule, so a merge on cell 32 leaves neighbours
            // outside its lists alone. Other Alice cells fall through to the rule below.
            return;
        }
    }
    const std::vector<int>& full = spec_->fullRelease;
    for (const int cell : BoardGrid::Standard().Neighbours(index)) {
        EventPiece* p = Pieces.Find(cell);
        if (!p) continue;
        if (std::find(full.begin(), full.end(), cell) != full.end()) p->CompleteLock();
        else p->BoxUnlock();
    }
}

}  // namespace game
