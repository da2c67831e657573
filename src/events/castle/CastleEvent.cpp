/*
 * Connects the task rules to the running game for Castle and Fruit. Points come in through Update,
 * go to CastleRules::Feed and, when that returns true, raise a tip on the board. RefreshData and
 * RefreshDataInit deal tasks and open or queue pop-ups, and the Show helpers pick the panel that
 * belongs to the row. A flag per event, kept here, tells the main panel on closing that it was
 * opened in place of the refresh panel.
 */
#include "events/castle/CastleEvent.h"

#include <map>

#include "board/CheckerboardPanel.h"
#include "core/data/CastleData.h"
#include "engine/Random.h"
#include "events/castle/CastleConfigs.h"
#include "events/castle/CastleRow.h"
#include "hud/EventButtons.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

// Keyed by activity and kept for the run of the program; an event not yet written reads false,
// since operator[] adds it as false.
std::map<int, bool>& RefreshCloses() {
    static std::map<int, bool> flags;
    return flags;
}

bool IsCastle(const CastleRow& row) { return row.activity == CastleRow::Castle().activity; }

}  // namespace

const CastleRules::Rows& CastleEvent::Track() { return CastleTrack::Shipped().List; }

const CastleConfigs& CastleEvent::Pool() { return CastleConfigs::Shipped(); }

bool CastleEvent::IsShown(const CastleRow& row) {
    const Interface* hud = Interface::getInstance();
    return hud && hud->eventButtons().IsShown(row.activity);
}

void CastleEvent::Update(const CastleRow& row, int kind, int value) {
    const auto type = static_cast<PieceType>(kind);
    if (CastleRules::Feed(row.Data(), type, value)) ShowTip(row, kind);
}

void CastleEvent::Merged() {
    const CastleRow& castle = CastleRow::Castle();
    const CastleRow& fruit = CastleRow::Fruit();
    const int merge = static_cast<int>(PieceType::CastleMerge);
    // A merge counts for one event at most: with both buttons showing, Castle gets it and Fruit
    // does not.
    if (IsShown(castle)) Update(castle, merge, 1);
    else if (IsShown(fruit)) Update(fruit, merge, 1);
}

void CastleEvent::ShowTip(const CastleRow& row, int kind) {
    const CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!mgr || !mgr->IsCheckerboardPanelStatus() || !IsShown(row)) return;
    if (CheckerboardPanel* board = CheckerboardPanel::Find()) (board->*row.tip)(kind);
}

void CastleEvent::RefreshData(const CastleRow& row, bool isRefresh, bool isInsert) {
    // A track whose button is hidden gets no deal at all.
    if (!IsShown(row)) return;
    // The deal comes before the pop-up, so the refresh panel opens over the new tasks.
    CastleRules::Deal(row.Data(), Pool(), [](int n) { return engine::Random::Range(0, n); });
    CanvasMgr* mgr = CanvasMgr::getInstance();
    if (!isRefresh || !mgr || !CastleRules::AutoRefresh(Track(), row.Data())) return;
    if (!isInsert) return ShowRefreshPanel(*mgr, row);
    // The queued call can run later, so it keeps the row's address; the row must outlive the
    // queue.
    const CastleRow* held = &row;
    mgr->InsertBulletBox(row.RefreshPanel(), [held] {
        if (CanvasMgr* m = CanvasMgr::getInstance()) ShowRefreshPanel(*m, *held);
    });
}

void CastleEvent::RefreshDataInit(const CastleRow& row, bool isRefresh) {
    if (!IsShown(row)) return;
    CanvasMgr* mgr = CanvasMgr::getInstance();
    const CastleData& data = row.Data();
    // This branch returns without dealing, so the tasks with an unclaimed step stay as they are
    // until a later deal.
    if (isRefresh && mgr && CastleRules::AutoRefresh(Track(), data) && CastleRules::Claimable(data)) {
        const CastleRow* held = &row;
        // The main panel stands in for the refresh panel here, so its close must also take
        // the refresh entry off the queue, or every later pop-up would wait behind it.
        mgr->InsertBulletBox(row.RefreshPanel(), [held] {
            CanvasMgr* m = CanvasMgr::getInstance();
            if (!m) return;
            SetRefreshPanelClose(*held, true);
            ShowPanel(*m, *held);
        });
        return;
    }
    RefreshData(row, isRefresh, true);
}

void CastleEvent::SetRefreshPanelClose(const CastleRow& row, bool value) { RefreshCloses()[row.activity] = value; }

bool CastleEvent::GetRefreshPanelClose(const CastleRow& row) { return RefreshCloses()[row.activity]; }

void CastleEvent::ShowPanel(CanvasMgr& mgr, const CastleRow& row, Callback close) {
    if (IsCastle(row)) mgr.ShowCastlePanel(std::move(close));
    else mgr.ShowFruitPanel(std::move(close));
}

void CastleEvent::ShowRefreshPanel(CanvasMgr& mgr, const CastleRow& row) {
    if (IsCastle(row)) mgr.ShowCastleRefreshPanel();
    else mgr.ShowFruitRefreshPanel();
}

void CastleEvent::ShowRewardPanel(CanvasMgr& mgr, const CastleRow& row, bool isBuy, Callback close) {
    if (IsCastle(row)) mgr.ShowCastleRewardPanel(isBuy, std::move(close));
    else mgr.ShowFruitRewardPanel(isBuy, std::move(close));
}

void CastleEvent::ShowSuccessPanel(CanvasMgr& mgr, const CastleRow& row) {
    if (IsCastle(row)) mgr.ShowCastleSuccessPanel();
    else mgr.ShowFruitSuccessPanel();
}

}  // namespace game
