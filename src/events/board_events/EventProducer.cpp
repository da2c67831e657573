/*
 * Turns a producer piece's stock, Data.Count, into new pieces on the board, by tap or by clock. A
 * tap runs ToolOutput, which draws an id, creates the piece and passes on to OutputArticle; that
 * spends one unit and, at zero, decides whether the producer leaves, changes, asks for new input
 * or cools down. CheckAutoOutput and UpdateOutputCount work from time instead. The paths share
 * Data.Time, where a negative value means no timer is running, and Data.Status, where Burial marks
 * the wait.
 */
#include "events/board_events/EventProducer.h"

#include <algorithm>

#include "core/PlayerDataManager.h"
#include "core/SoundManager.h"
#include "core/UtilTools.h"
#include "core/data/PieceType.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/board_events/BoardEventRow.h"
#include "events/board_events/EventBoardClock.h"
#include "events/board_events/EventBoardGrid.h"
#include "events/board_events/EventBoardPanel.h"
#include "events/board_events/EventPiece.h"
#include "events/board_events/EventPieceFactory.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

void Sound(const char* name) {
    if (SoundManager* sound = SoundManager::getInstance()) sound->PlaySound(name);
}

// An empty list counts as 0, so a row without SpawnNum gives no stock and one without CD gives a
// zero wait.
int First(const std::vector<int>& list) { return list.empty() ? 0 : list[0]; }

bool Is(const EventPiece& piece, int id) { return piece.Data.ItemId == id; }

// These items go once their stock is spent even if their row has a CD, which would otherwise send
// them into a cooldown.
bool WizardLeaves(const EventPiece& piece) {
    return piece.spec().wizardSpecials && (Is(piece, 100008) || Is(piece, 100014) || Is(piece, 100058));
}

bool LeavesByRounds(const EventPiece& piece) {
    return piece.spec().easterRules && (Is(piece, 100122) || Is(piece, 100123));
}

}  // namespace

// --- taps

void EventProducer::ToolOutput(EventPiece& piece) {
    EventBoardPanel& panel = *piece.panel();
    const PieceFunctionType kind = piece.Category();
    const bool paid = kind == PieceFunctionType::Tool || kind == PieceFunctionType::DTool;
    // Tested before the timer and the stock, so a tap without energy opens the energy panel even
    // on a producer that is cooling down.
    if (paid && Player().ActivityEnergy < 1) {
        if (CanvasMgr* mgr = panel.canvasMgr()) (mgr->*panel.spec().showEnergyPanel)();
        return;
    }
    if (piece.Data.Time >= 0 || piece.Data.Count <= 0) return;
    if (!panel.IsCreatePiece()) {
        panel.ShowCheckerboardText(piece.node()->localPosition(), CheckerboardPanelTextType::EmptyPiece);
        return;
    }
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    // Weights decide when the row has them; otherwise OutputIndex walks through GenerateIds in
    // order. Energy is charged further down, so a full board or a row with no ids costs nothing.
    const int id = DrawId(row, piece.Data.OutputIndex, !row.GenerateProb.empty());
    if (id < 0) {
        engine::Log::Error(panel.spec().panel, ": item ", row.Id, " has nothing to put out");
        return;
    }
    if (paid)
        if (Interface* hud = Interface::getInstance()) hud->ChangeActivityEnergy(-1, true, true);
    panel.CreatePiece(panel.NewRecord(id), piece.Data.Index, true, false, -1);
    OutputArticle(piece);
}

int EventProducer::DrawId(const MergeItemInfoExcelItem& row, int outputIndex, bool byWeight) {
    if (row.GenerateIds.empty()) return -1;
    const int n = static_cast<int>(row.GenerateIds.size());
    // In sequence mode the index wraps: with 3 ids, an OutputIndex of 4 picks slot 1. A result
    // outside the list falls back to slot 0, so -1 is returned only for an empty list.
    int at = byWeight ? UtilTools::WeightCalculation(row.GenerateProb) : outputIndex % n;
    if (at < 0 || at >= n) at = 0;
    return row.GenerateIds[static_cast<size_t>(at)];
}

bool EventProducer::Removed(const EventPiece& piece) {
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    const PieceFunctionType kind = piece.Category();
    // A Box is always plain and a DTool never is, because it asks for input again; other kinds are
    // plain when they have no CD to wait for. The easter rules also keep a plain piece that has a
    // ChangeId, so that it can reach ChangeItem.
    const bool plain = kind == PieceFunctionType::Box || (kind != PieceFunctionType::DTool && row.CD.empty());
    if (piece.spec().easterRules) return plain && row.ChangeId.empty();
    return plain || WizardLeaves(piece);
}

void EventProducer::OutputArticle(EventPiece& piece) {
    --piece.Data.Count;
    ++piece.Data.OutputIndex;
    if (piece.Data.Count >= 1) return piece.CheckEffects();
    if (Removed(piece)) return Leave(piece);
    // BurialCount counts how often the stock ran out, this time included. With Rounds at 3, the
    // third time it runs out makes the piece leave or change; the first two go on to the steps
    // below.
    ++piece.Data.BurialCount;
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    if (LeavesByRounds(piece) && piece.Data.BurialCount >= row.Rounds) return Leave(piece);
    const PieceFunctionType kind = piece.Category();
    const bool changes = kind == PieceFunctionType::Tool && !row.ChangeId.empty() &&
                         (piece.spec().easterRules || !row.CD.empty());
    if (changes && piece.Data.BurialCount >= row.Rounds) return ChangeItem(piece);
    EventBoardPanel& panel = *piece.panel();
    if (kind == PieceFunctionType::DTool) {
        // The demand list is filled again while Count stays 0, so taps give nothing until
        // InputBegin has consumed every entry. Status must be Normal here, since IsInput accepts
        // nothing otherwise.
        piece.Data.DTool = row.Input;
        if (piece.spec().fillsDToolInput) piece.Data.DToolInput = row.Input;
        piece.SetPieceDataStatus(PieceState::Normal);
        piece.SetIcon();
        panel.BtnInit(&piece);
        panel.AppearNewPieceCheck();
        return;
    }
    CoolDown(piece, true);
    panel.AppearNewPieceCheck();
}

// The stock is refilled at the start of the wait, not at its end; what holds it back is the timer,
// as ToolOutput and CheckAutoOutput refuse to work until Data.Time is negative. With always unset,
// the buttons are refreshed only if this piece is the chosen one, so an automatic producer doesn't
// take over the player's selection.
void EventProducer::CoolDown(EventPiece& piece, bool always) {
    piece.Data.Count = First(piece.MergeInfo->SpawnNum);
    piece.SetPieceDataTime(First(piece.MergeInfo->CD) * 60);
    piece.SetPieceDataStatus(PieceState::Burial);
    Sound("ProducerCD");
    if (always) piece.panel()->BtnInit(&piece);
    else piece.BtnInitWhenChosen();
}

// The cell is cleared first because its index is read from the piece. Callers return straight
// after this and must not touch the piece again.
void EventProducer::Leave(EventPiece& piece) {
    EventBoardPanel& panel = *piece.panel();
    panel.DeleteIndex(piece.Data.Index, true);
    panel.SetChooseIndex(-1);
    piece.Destroy();
}

// Needs a non-empty ChangeId, which OutputArticle has checked. Each entry is equally likely, so an
// id listed twice comes up twice as often.
void EventProducer::ChangeItem(EventPiece& piece) {
    EventBoardPanel& panel = *piece.panel();
    const std::vector<int>& ids = piece.MergeInfo->ChangeId;
    const int id = ids[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
    const MergeItemInfoExcelItem* row = panel.Row(id);
    if (!row) {
        engine::Log::Error(panel.spec().panel, ": item ", id, " to change into has no row; the tool cools down");
        return CoolDown(piece, true);
    }
    PieceData fresh = panel.NewRecord(id);
    // Only the cell is carried over; stock, rounds and timer come from the new record. MergeInfo
    // and Data have to be swapped together, as the rules here read both.
    fresh.Index = piece.Data.Index;
    piece.MergeInfo = row;
    piece.SetPieceData(fresh);
    piece.SetPieceDataStatus(PieceState::Normal);
    UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(row->MergeType), row->Level);
    piece.ShowEffect(EventPieceEffect::Explosion);
    piece.SetIcon();
    panel.ApplicationPause();
    PlayerDataManager::Save();
    panel.BtnInit(&piece);
    panel.AppearNewPieceCheck();
}

// --- slow refill

void EventProducer::UpdateOutputCount(EventPiece& piece, int time) {
    if (piece.spec().easterRules && Is(piece, kPeriodItem)) Check100064(piece, time);
    // Tested after the period item has been handled, since the code below reads the row.
    if (!piece.MergeInfo || piece.IsDestroy) return;
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    const PieceFunctionType kind = piece.Category();
    const bool refills = (kind == PieceFunctionType::Tool || kind == PieceFunctionType::DTool) &&
                         !row.GenerateIds.empty() && !row.CD.empty() && row.SpawnNum.size() >= 2;
    if (!refills) return;
    PieceData& d = piece.Data;
    const int cap = row.SpawnNum[1];
    // While the piece is full, not Normal or still waiting for input, the refill clock is moved
    // along with the time, so such a stretch earns no stock later.
    if (d.Count >= cap || d.Status != PieceState::Normal || (kind == PieceFunctionType::DTool && !d.DTool.empty())) {
        d.OutputTime = time;
        return;
    }
    if (time < d.OutputTime + kRefillSeconds) return;
    // Only whole steps are credited and the remainder is kept. With OutputTime 1000 and time 1370,
    // k is 3: a Count of 2 under a cap of 4 becomes 4, and OutputTime moves to 1360, leaving 10
    // seconds towards the next unit.
    const int k = (time - d.OutputTime) / kRefillSeconds;
    d.Count = std::min(cap, d.Count + k);
    d.OutputTime += k * kRefillSeconds;
    piece.CheckEffects();
}

// --- automatic producers

void EventProducer::CheckAutoOutput(EventPiece& piece) {
    if (piece.IsDestroy || piece.Category() != PieceFunctionType::AutoTool) return;
    if (piece.spec().easterRules && Is(piece, kPeriodItem)) return Check100064(piece, EventBoardClock::Now());
    if (piece.Data.Time < 0 && piece.Data.Count > 0) AutoOutputArticle(piece);
}

int EventProducer::BackAutoOutputIndex(const EventPiece& piece) {
    const EventBoardPanel& panel = *piece.panel();
    const int c = EventBoardGrid::Column(piece.Data.Index);
    const int r = EventBoardGrid::Row(piece.Data.Index);
    // The order is column by column from the left, and by rising row within a column, so the same
    // board always gives the same target.
    for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
            if ((dc == 0 && dr == 0) || !EventBoardGrid::OnBoard(c + dc, r + dr)) continue;
            const int cell = c + dc + EventBoardGrid::kColumns * (r + dr);
            if (!panel.GetIndexEmpty(cell)) return cell;
        }
    }
    return -1;
}

// One item to the first free neighbour; false when there is no room.
bool EventProducer::PutOne(EventPiece& piece) {
    EventBoardPanel& panel = *piece.panel();
    const int target = BackAutoOutputIndex(piece);
    if (target < 0 || !panel.IsCreatePiece()) return false;
    const int id = DrawId(*piece.MergeInfo, 0, true);
    if (id < 0) return false;
    return panel.CreatePiece(panel.NewRecord(id), piece.Data.Index, true, false, target) != nullptr;
}

// Places pieces until the stock or the room runs out. With Count 5 and room for 3, Count stays at
// 2 and no cooldown starts; a later CheckAutoOutput tries the rest.
void EventProducer::AutoOutputArticle(EventPiece& piece) {
    int placed = 0;
    while (placed < piece.Data.Count && PutOne(piece)) ++placed;
    piece.Data.Count -= placed;
    if (piece.Data.Count > 0) return piece.CheckEffects();
    CoolDown(piece, false);
}

// --- demand producers

bool EventProducer::IsInput(const EventPiece& piece, int itemId) {
    const std::vector<int>& wanted = piece.Data.DTool;
    return piece.Category() == PieceFunctionType::DTool && piece.Data.Status == PieceState::Normal && !wanted.empty() &&
           std::find(wanted.begin(), wanted.end(), itemId) != wanted.end();
}

void EventProducer::InputBegin(EventPiece& piece, int itemId) {
    std::vector<int>& wanted = piece.Data.DTool;
    // Removes one match only, so a demand of {5, 5} takes two pieces of item 5.
    if (const auto it = std::find(wanted.begin(), wanted.end(), itemId); it != wanted.end()) wanted.erase(it);
    piece.ShowEffect(EventPieceEffect::Merge);
    if (!wanted.empty()) return;
    EventBoardPanel& panel = *piece.panel();
    const MergeItemInfoExcelItem& row = *piece.MergeInfo;
    // These pieces skip the cooldown: their stock is ready as soon as the demand is met, and
    // OutputArticle counts the rounds until they leave.
    if (LeavesByRounds(piece)) {
        piece.Data.Count = First(row.SpawnNum);
        piece.SetPieceDataTime(-1);
        piece.SetPieceDataStatus(PieceState::Normal);
        return CheckAutoOutput(piece);
    }
    if (!row.GenerateIds.empty()) {
        // Restarts the slow refill clock, so the time spent waiting for input isn't credited as
        // stock.
        piece.Data.OutputTime = EventBoardClock::Now();
        piece.SetPieceDataTime(First(row.CD) * 60);
        piece.Data.OutputIndex = 0;
        piece.Data.Count = First(row.SpawnNum);
        piece.SetPieceDataStatus(PieceState::Burial);
        Sound("ProducerCD");
        panel.SetChooseIndex(piece.Data.Index);
        panel.BtnInit(&piece);
        return;
    }
    // With nothing to put out, meeting the demand turns the piece itself into its next level, in
    // the same cell.
    const MergeItemInfoExcelItem* next = panel.Row(row.LevelupId);
    if (!next) {
        engine::Log::Error(panel.spec().panel, ": item ", row.Id, " levels up into ", row.LevelupId, ", which has no row");
        return;
    }
    PieceData fresh = panel.NewRecord(next->Id);
    fresh.Index = piece.Data.Index;
    piece.MergeInfo = next;
    piece.SetPieceData(fresh);
    piece.SetIcon();
    piece.ShowEffect(EventPieceEffect::Explosion);
    UtilTools::getInstance().UpdatePieceTypeData(static_cast<PieceType>(next->MergeType), next->Level);
    panel.SetChooseIndex(piece.Data.Index);
    panel.BtnInit(&piece);
    panel.AppearNewPieceCheck();
}

// --- item 100064

void EventProducer::WaitPeriod(EventPiece& piece, int period) {
    piece.Data.TargetTime = period;
    // The end is measured from the start of the period, not from now: with AutoOutputTime 1000 and
    // a period of 600 it is 1600, even when called at 1250.
    piece.Data.Time = piece.Data.AutoOutputTime + period;
    piece.SetPieceDataStatus(PieceState::Burial);
    Sound("ProducerCD");
    piece.BtnInitWhenChosen();
}

void EventProducer::Check100064(EventPiece& piece, int time) {
    if (piece.IsDestroy || !piece.MergeInfo) return;
    const int period = First(piece.MergeInfo->CD) * 60;
    // Also guards the division by period below.
    if (period <= 0) {
        engine::Log::Error(piece.spec().panel, ": item 100064 has no period; it puts nothing out");
        return;
    }
    PieceData& d = piece.Data;
    // For this item Count holds pieces that found no room. They go out before new periods are
    // counted, so older output gets the free cells first.
    if (d.Count > 0) {
        int placed = 0;
        while (placed < d.Count && PutOne(piece)) ++placed;
        d.Count -= placed;
        if (d.Count == 0) WaitPeriod(piece, period);
    }
    if (time < d.AutoOutputTime + period) return;
    const int k = (time - d.AutoOutputTime) / period;
    // Each elapsed period yields one piece, placed or added to the waiting ones, which stop at
    // kMaxWaiting. With period 600, AutoOutputTime 1000 and time 3000, k is 3; with one free cell,
    // one is placed and two wait, and AutoOutputTime becomes 2800.
    for (int i = 0; i < k; ++i)
        if (!PutOne(piece)) d.Count = std::min(d.Count + 1, kMaxWaiting);
    d.AutoOutputTime += k * period;
    if (d.Count > 0) {
        piece.SetPieceDataTime(-1);
        piece.SetPieceDataStatus(PieceState::Normal);
        return;
    }
    WaitPeriod(piece, period);
}

void EventProducer::Buy100064(EventPiece& piece) {
    const int now = EventBoardClock::Now();
    piece.SetPieceDataTime(-1);
    piece.SetPieceDataStatus(PieceState::Normal);
    // Dates the period back by its full length so that Check100064 finds exactly one elapsed: at
    // 5000 with a period of 600 it is set to 4400, and ends at 5000, where the next period begins.
    piece.Data.AutoOutputTime = now - First(piece.MergeInfo->CD) * 60;
    Check100064(piece, now);
}

}  // namespace game
