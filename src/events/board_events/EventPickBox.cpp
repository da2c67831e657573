/*
 * Lets the player choose what a pick box on the event board turns into. Show opens the panel and
 * remembers the piece and its cell; the choice comes back later through pickAction. Apply then
 * changes the same piece in place, giving it a new record and look.
 */
#include "events/board_events/EventPickBox.h"

#include "board/PickBoxPanel.h"
#include "engine/Log.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"
#include "ui/CanvasMgr.h"

namespace game {

void EventPickBox::Show(EventPiece& piece) {
    CanvasMgr* mgr = piece.panel() ? piece.panel()->canvasMgr() : nullptr;
    if (!mgr) return;
    const engine::Handle<EventPiece> held = piece.handle<EventPiece>();
    const int cell = piece.Data.Index;
    const int itemId = piece.Data.ItemId;
    mgr->ShowPanel("PickBoxPanel", [held, cell, itemId](BasePanel* panel) {
        panel->Init(itemId);
        auto* pick = dynamic_cast<PickBoxPanel*>(panel);
        if (!pick) return;
        pick->DataInit(cell);
        pick->pickAction = [held, cell](int chosen) {
            EventPiece* p = held.get();
            // The board can change while the panel is open, so the choice counts only if the piece
            // still exists in the cell it was opened from.
            if (p && !p->IsDestroy && p->Data.Index == cell) Apply(*p, chosen);
        };
    });
}

void EventPickBox::Apply(EventPiece& piece, int itemId) {
    EventBoardPanel& panel = *piece.panel();
    const MergeItemInfoExcelItem* row = panel.Row(itemId);
    // Checked again at the time of the pick: a piece that is no longer a pick box, or an item
    // without a row, changes nothing.
    if (piece.Category() != PieceFunctionType::PickBox || !row) {
        engine::Log::Error(panel.spec().panel, ": the pick of item ", itemId, " does not apply; the box stays");
        return;
    }
    PieceData fresh = panel.NewRecord(itemId);
    // The fresh record must take over the old cell before it replaces the piece's data.
    fresh.Index = piece.Data.Index;
    // Row and record are replaced together, before the icon is set, so the piece never shows one
    // item while holding another's data.
    piece.MergeInfo = row;
    piece.SetPieceData(fresh);
    piece.SetIcon();
    piece.ShowEffect(EventPieceEffect::Explosion);
    panel.ApplicationPause();
    panel.AppearNewPieceCheck();
    panel.BtnInit(&piece);
}

}  // namespace game
