#pragma once

#include <vector>

#include "events/common/PeakConfigs.h"
#include "events/common/TeamRanking.h"
#include "net/WorldRankUser.h"

namespace game {

class CanvasMgr;
struct BoardEventRow;

// The team ranking of a board event: started on event days 4 to 7 and running to a week after
// the event's start, over the shared ranking (its finish, payout and panel) with the board
// event's row.
class EventRanking {
public:
    static constexpr int kLength = 604800;
    static constexpr int kLocalBelow = TeamRanking::kLocalBelow;
    static constexpr int kMaxRows = TeamRanking::kMaxRows;
    static constexpr int kRewardTitleRow = TeamRanking::kRewardTitleRow;

    // The event's ranking row, made once.
    static const RankingRow& RowOf(const BoardEventRow& spec);
    static const PeakConfigs& Bands(const BoardEventRow& spec);
    static const PeakItemConfigs* Band(const PeakConfigs& bands, int place) { return TeamRanking::Band(bands, place); }

    // The start, each second while the event runs.
    static void CheckRank(const BoardEventRow& spec, CanvasMgr* mgr, int time);
    // The finish when RankTime has passed, or at once when `status` is set.
    static void CheckRankFinish(const BoardEventRow& spec, int time, bool status) {
        TeamRanking::CheckRankFinish(RowOf(spec), time, status);
    }
    static void RankRewardInit(const BoardEventRow& spec, CanvasMgr* mgr) { TeamRanking::RankRewardInit(RowOf(spec), mgr); }
    static void Resume() { TeamRanking::Resume(); }

    static void ShowRankPanel(const BoardEventRow& spec, CanvasMgr& mgr) { TeamRanking::ShowRankPanel(RowOf(spec), mgr); }
    static void InitRankPanel(const BoardEventRow& spec, CanvasMgr& mgr, const std::vector<WorldRankUser>& list) {
        TeamRanking::InitRankPanel(RowOf(spec), mgr, list);
    }
};

}  // namespace game
