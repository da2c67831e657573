#pragma once

#include <functional>

#include "events/castle/CastleRules.h"

namespace game {

class CanvasMgr;
struct CastleConfigs;
struct CastleRow;

// The task track's ties to the running game: the shipped pool and track, whether its button
// shows, the feed with its board tip, the deal with its refresh pop-up, the daily refresh and
// the panels it opens. Every call names the event by its row.
class CastleEvent {
public:
    using Callback = std::function<void()>;

    static const CastleRules::Rows& Track();
    static const CastleConfigs& Pool();
    static bool IsShown(const CastleRow& row);

    // Counts `value` for `kind` and shows the board's tip of that kind (nothing is saved).
    static void Update(const CastleRow& row, int kind, int value);
    // The merge count: Castle while its button shows, else Fruit.
    static void Merged();
    static void ShowTip(const CastleRow& row, int kind);

    // A new deal; with `isRefresh` its refresh panel follows (queued with `isInsert`, else at
    // once) unless the track is done.
    static void RefreshData(const CastleRow& row, bool isRefresh, bool isInsert);
    // The daily refresh: a claimable step first opens the main panel, else the deal.
    static void RefreshDataInit(const CastleRow& row, bool isRefresh);

    // Set when the refresh panel hands over to the main panel, whose close clears it.
    static void SetRefreshPanelClose(const CastleRow& row, bool value);
    static bool GetRefreshPanelClose(const CastleRow& row);

    static void ShowPanel(CanvasMgr& mgr, const CastleRow& row, Callback close = nullptr);
    static void ShowRefreshPanel(CanvasMgr& mgr, const CastleRow& row);
    static void ShowRewardPanel(CanvasMgr& mgr, const CastleRow& row, bool isBuy, Callback close);
    static void ShowSuccessPanel(CanvasMgr& mgr, const CastleRow& row);
};

}  // namespace game
