/*
 * Shows an event board's tutorial steps by writing positions measured on this board into rows of
 * the canvas's guide table and then opening the guide panel on that row. Install puts the
 * component on the board's node and fills its slots for opening, piece changes and merges, while
 * the later steps are called by the overlay's button. Flags in the player's operation record say
 * which steps are still due; a flag is cleared before its step is scheduled or shown, so no step
 * starts twice.
 */
#include "events/board_events/EventBoardGuides.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/Activity.h"
#include "core/ExtendTools.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
#include "core/data/UserOperateData.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"
#include "ui/CanvasMgr.h"
#include "ui/GuideItemConfigs.h"

namespace game {
namespace {

using A = Activity;

// Also a marker: for this path CardStep aims at the first child, not at the node itself.
constexpr const char* kStripContent = "bg/TaskParent/ContentSize/Content";
constexpr const char* kRankCard = "bg/TaskParent/ContentSize/Rank";
constexpr const char* kTip = "bg/tip";
// 49 is 7 x 7, the first cell of row 7, so this covers the last two of the nine rows.
constexpr int kBottomRows = 49;  // cells from here on talk above the piece

// PieceGuide tells Drag and Select apart and handles other kinds as text beside the piece;
// MergeGuide does not read the kind.
enum class Kind { Select, Talk, Plain, Drag };

// The steps of special items: shown when the flag is set, the other flag (if any) is clear and
// the piece is the item in state Normal.
struct ItemGuide {
    int activity;
    int itemId;
    bool UserOperateData::*flag;
    // Since flags are cleared when their step shows, this makes one step wait for another: step
    // 221 needs easter4 clear, which step 220 sees to.
    bool UserOperateData::*after;
    int step;
    Kind kind;
    // Splits the table between the two callers: PieceGuide skips rows with true, MergeGuide rows
    // with false.
    bool onMerge;
    int target;  // the drag's target cell
};

const std::vector<ItemGuide>& ItemGuides() {
    using U = UserOperateData;
    // No item occurs twice, so one piece matches at most one row per call. Target 45 is column 3,
    // row 6 (6 x 7 + 3).
    static const std::vector<ItemGuide> rows = {
        {Id(A::Alice), 1959, &U::alice4, nullptr, 187, Kind::Select, false, 0},
        {Id(A::Alice), 1960, &U::alice5, nullptr, 189, Kind::Select, false, 0},
        {Id(A::Wizard), 100058, &U::wizard4, &U::wizard3, 211, Kind::Select, false, 0},
        {Id(A::Easter), 100088, &U::easter4, nullptr, 220, Kind::Drag, false, 45},
        {Id(A::Easter), 100089, &U::easter5, &U::easter4, 221, Kind::Plain, true, 0},
        {Id(A::Easter), 100122, &U::easter6, nullptr, 222, Kind::Talk, false, 0},
        {Id(A::Easter), 100123, &U::easter7, nullptr, 223, Kind::Talk, false, 0},
    };
    return rows;
}

// The button's press step at 185 and 209: Alice points at the first teapot, Wizard drags the
// first brick onto cell 46.
constexpr int kAlicePressItem = 1900;
constexpr int kWizardDragItem = 100004;
constexpr int kWizardDragCell = 46;

UserOperateData& Flags() { return RecordOf(Player().OperateData); }

}  // namespace

// Meant to run once per board, before its pieces are made, so that the piece slot is filled when
// they are. The slots hold a handle and go quiet if the component is destroyed.
void EventBoardGuides::Install(EventBoardPanel& board) {
    EventBoardGuides* guides = board.node()->AddComponent<EventBoardGuides>(board);
    const engine::Handle<EventBoardGuides> self = guides->handle<EventBoardGuides>();
    board.parts.openGuide = [self] {
        if (EventBoardGuides* g = self.get()) {
            // GuideInit clears the flag that PeakGuideInit tests; in the other order both steps
            // would be scheduled at one opening.
            g->PeakGuideInit();
            g->GuideInit();
        }
    };
    board.parts.pieceGuide = [self](EventPiece& piece) {
        if (EventBoardGuides* g = self.get()) g->PieceGuide(piece);
    };
    board.parts.mergeGuide = [self](EventPiece& piece) {
        if (EventBoardGuides* g = self.get()) g->MergeGuide(piece);
    };
}

EventBoardGuides* EventBoardGuides::Of(const EventBoardPanel& board) { return board.node()->GetComponent<EventBoardGuides>(); }

CanvasMgr* EventBoardGuides::Mgr() const { return board_->canvasMgr(); }

// The pointer leads into the canvas's own table, so what a caller writes there stays for later
// showings. A missing canvas or a step outside the list is logged and gives null.
GuideItemConfigs* EventBoardGuides::Row(int step) const {
    CanvasMgr* mgr = Mgr();
    if (!mgr || step < 0 || step >= static_cast<int>(mgr->GuideData.List.size())) {
        engine::Log::Error(board_->spec().panel, ": the guide table has no step ", step);
        return nullptr;
    }
    return &mgr->GuideData.List[static_cast<size_t>(step)];
}

void EventBoardGuides::Show(int step) const {
    // Row is called only as the range check; the step is shown with the values the table holds.
    if (CanvasMgr* mgr = Mgr(); mgr && Row(step)) mgr->ShowGuidePanel(step);
}

// Turns a world position into the board's space. A missing part gives the zero vector, which
// places the hole at the board's origin.
engine::Vec3 EventBoardGuides::PanelPoint(const engine::Node* part) const {
    return part ? board_->node()->InverseTransformPoint(part->position()) : engine::Vec3{};
}

engine::Vec3 EventBoardGuides::CellPoint(int cell) const { return board_->PanelPosition(cell); }

// The first guide and the ranking guide: the top mask holds input for the 1.3 s before the hole
// opens over the card.
void EventBoardGuides::CardStep(int step, const std::string& part, bool hideMask) {
    CanvasMgr* mgr = Mgr();
    if (!mgr) return;
    mgr->ShowTopMask();
    const engine::Handle<EventBoardGuides> self = handle<EventBoardGuides>();
    // Two waits run in a row, 0.8 s and then 0.5 s. Either may outlast the board, so each callback
    // goes through the handle again.
    ExtendTools::SetTimeOut(this, [self, step, part, hideMask] {
        EventBoardGuides* g = self.get();
        if (!g) return;
        ExtendTools::SetTimeOut(g, [self, step, part, hideMask] {
            EventBoardGuides* guides = self.get();
            CanvasMgr* m = guides ? guides->Mgr() : nullptr;
            if (!m) return;
            if (hideMask) m->HideTopMask();
            GuideItemConfigs* row = guides->Row(step);
            // Takes the mask down even when hideMask is false; otherwise a missing step would
            // leave input blocked.
            if (!row) return m->HideTopMask();
            engine::Node* card = guides->board_->node()->Find(part);
            // With no order cards the node becomes null, and PanelPoint then answers with the
            // origin.
            if (card && part == kStripContent) card = card->childCount() > 0 ? card->GetChild(0) : nullptr;
            row->Size = kCardHole;
            const engine::Vec3 at = guides->PanelPoint(card);
            row->Position = {at.x, at.y};
            m->ShowGuidePanel(step);
        }, kShowDelay);
    }, kMoveDelay);
}

void EventBoardGuides::GuideInit() {
    const BoardEventRow& spec = board_->spec();
    UserOperateData& flags = Flags();
    CanvasMgr* mgr = Mgr();
    // The flag is a pointer to member and is null for an event without this guide, so it is tested
    // before it is followed.
    if (!spec.firstGuideFlag || !(flags.*spec.firstGuideFlag) || !mgr) return;
    mgr->InsertBulletBoxSham(spec.panel);
    // Cleared when scheduled, not when shown, so reopening the board within the wait starts no
    // second timer.
    flags.*spec.firstGuideFlag = false;
    CardStep(spec.firstGuide, kStripContent, true);
}

void EventBoardGuides::PeakGuideInit() {
    const BoardEventRow& spec = board_->spec();
    UserOperateData& flags = Flags();
    // A row that names a ranking flag must name a first-guide flag too, since that one is read
    // here directly.
    if (!spec.rankGuideFlag || !(flags.*spec.rankGuideFlag) || (flags.*spec.firstGuideFlag)) return;
    engine::Node* card = board_->node()->Find(kRankCard);
    // Leaves before the flag is cleared, so a hidden ranking card only puts the step off until a
    // later opening.
    if (!card || !card->activeInHierarchy()) return;
    flags.*spec.rankGuideFlag = false;
    CardStep(spec.rankGuide, kRankCard, false);
}

// The overlay steps are fixed offsets from the row's first step: with the press step 185 at offset
// 4, firstGuide is 181 and this one shows 183.
void EventBoardGuides::TwoGuideInit() { Show(board_->spec().firstGuide + 2); }

void EventBoardGuides::ThreeGuideInit() { Show(board_->spec().firstGuide + 3); }

void EventBoardGuides::FourGuideInit() {
    const BoardEventRow& spec = board_->spec();
    CanvasMgr* mgr = Mgr();
    if (!mgr) return;
    const int step = spec.firstGuide + 4;
    if (spec.activity == BoardEventRow::Wizard().activity) {
        const std::vector<EventPiece*> bricks = board_->GetPieceItem(kWizardDragItem);
        // Without a brick, or with the target cell taken, the drag cannot be done, so the guide
        // closes and does not wait for it.
        if (bricks.empty() || !board_->GetIndexEmpty(kWizardDragCell)) return mgr->CloseGuidePanel();
        return DragGuide(step, bricks.front()->Cell(), kWizardDragCell);
    }
    // Takes the first matching piece in the map's key order; events other than Wizard all come
    // this way.
    for (const int cell : board_->Pieces.Keys()) {
        EventPiece* piece = board_->Pieces.Find(cell);
        if (!piece || !piece->MergeInfo || piece->MergeInfo->Id != kAlicePressItem) continue;
        GuideItemConfigs* row = Row(step);
        if (!row) return;
        const engine::Vec3 p = CellPoint(cell);
        row->Size = kPieceHole;
        row->Position = {p.x, p.y};
        row->FingerPosition = {p.x, p.y - kFingerBelow, 0};
        return mgr->ShowGuidePanel(step);
    }
    // Reached when no piece matches; the open guide closes so that the player is not held at a
    // step with nothing to press.
    mgr->CloseGuidePanel();
}

// Opens one hole around both cells, with the finger moving from the first to the second. For
// centres at x -100 and 100 on one row the hole is 300 wide (200 + 100) and 100 high, centred on x
// 0.
void EventBoardGuides::DragGuide(int step, int from, int to) {
    GuideItemConfigs* row = Row(step);
    CanvasMgr* mgr = Mgr();
    if (!row || !mgr) return;
    const engine::Vec3 a = CellPoint(from), b = CellPoint(to);
    Flags().firstClickChest = false;
    // The text goes 300 below the lower of the two cells, so it covers neither.
    row->TalkPosition = {0, std::min(a.y, b.y) - kTalkOffset, 0};
    row->Size = {std::fabs(a.x - b.x) + kPieceHole.x, std::fabs(a.y - b.y) + kPieceHole.y};
    row->Position = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    row->StartFingerPosition = a;
    row->FinishFingerPosition = b;
    mgr->ShowGuidePanel(step);
}

void EventBoardGuides::TipStep(int step) {
    GuideItemConfigs* row = Row(step);
    CanvasMgr* mgr = Mgr();
    if (!row || !mgr) return;
    // The plate's local position is used as it is, without PanelPoint, so its parent has to share
    // the board's origin. Without a plate the hole lies at zero.
    const engine::Node* tip = board_->node()->Find(kTip);
    const engine::Vec3 t = tip ? tip->localPosition() : engine::Vec3{};
    row->TalkPosition = {t.x, t.y + kTipTalk, t.z};
    row->Size = kTipHole;
    row->Position = {t.x, t.y};
    mgr->ShowGuidePanel(step);
}

void EventBoardGuides::TwoGuide1959() { TipStep(188); }

void EventBoardGuides::TwoGuide1960() { TipStep(190); }

void EventBoardGuides::PieceStep(int step, EventPiece& piece, bool select) {
    GuideItemConfigs* row = Row(step);
    CanvasMgr* mgr = Mgr();
    if (!row || !mgr) return;
    const int cell = piece.Cell();
    const engine::Vec3 p = CellPoint(cell);
    if (select) {
        row->Size = kPieceHole;
        row->Position = {p.x, p.y};
        row->TalkPosition = {0, p.y - kTalkOffset, 0};
    } else {
        // Cell 48 gets its text 300 below the piece, cell 49 gets it 300 above, where there is
        // still room.
        row->TalkPosition = {0, p.y + (cell < kBottomRows ? -kTalkOffset : kTalkOffset), 0};
    }
    mgr->ShowGuidePanel(step);
    // The piece is also selected, so the choice frame stands on the cell the hole shows. The
    // text-only form leaves the selection alone.
    if (!select) return;
    board_->BtnInit(&piece);
    board_->SetChooseIndex(cell);
    board_->SetChooseStatus(true);
}

void EventBoardGuides::PieceGuide(EventPiece& piece) {
    for (const ItemGuide& g : ItemGuides()) {
        UserOperateData& flags = Flags();
        if (g.onMerge || g.activity != board_->spec().activity || !(flags.*g.flag)) continue;
        if (g.after && flags.*g.after) continue;
        if (piece.Data.ItemId != g.itemId || piece.Data.Status != PieceState::Normal) continue;
        // Cleared before the step is shown, so a further call for the same piece meanwhile finds
        // nothing due.
        flags.*g.flag = false;
        if (g.kind == Kind::Drag) DragGuide(g.step, piece.Cell(), g.target);
        else PieceStep(g.step, piece, g.kind == Kind::Select);
    }
}

// The counterpart of PieceGuide for rows marked onMerge. It shows the table's step unchanged: a
// merge that yields item 100089 in state Normal shows 221, provided easter4 is already clear.
void EventBoardGuides::MergeGuide(EventPiece& piece) {
    for (const ItemGuide& g : ItemGuides()) {
        UserOperateData& flags = Flags();
        if (!g.onMerge || g.activity != board_->spec().activity || !(flags.*g.flag)) continue;
        if (g.after && flags.*g.after) continue;
        if (piece.Data.ItemId != g.itemId || piece.Data.Status != PieceState::Normal) continue;
        flags.*g.flag = false;
        Show(g.step);
    }
}

}  // namespace game
