#pragma once

#include <vector>

#include "events/common/PeakConfigs.h"
#include "net/WorldRankUser.h"

namespace game {

class CanvasMgr;
struct BoardEventRow;

// The team ranking of a board event: started on event days 4 to 7, points from the orders'
// coins, the panel's data, and the finish that pays the band of the reported place.
//
// The finish keeps the ranking due until the server has answered: a failed request is sent
// again at the next start or resume of the game, one request at a time, and the end (RankTime
// -1) is saved together with the payout, so a lost answer never loses the band.
class EventRanking {
public:
    static constexpr int kLength = 604800;
    static constexpr int kLocalBelow = 50;  // points below which the panel asks no server
    static constexpr int kMaxRows = 50;
    static constexpr int kRewardTitleRow = 18;

    static const PeakConfigs& Bands(const BoardEventRow& spec);
    // The first band holding `place`; null when none does.
    static const PeakItemConfigs* Band(const PeakConfigs& bands, int place);

    // The start, each second while the event runs.
    static void CheckRank(const BoardEventRow& spec, CanvasMgr* mgr, int time);
    // The finish when RankTime has passed, or at once when `status` is set.
    static void CheckRankFinish(const BoardEventRow& spec, int time, bool status);
    // Pays the band of the stored place and ends the ranking, in one save.
    static void RankRewardInit(const BoardEventRow& spec, CanvasMgr* mgr);
    // A finish that failed may be sent again.
    static void Resume();

    // The panel: the local view below 50 points (or without a user id), else the server's list.
    static void ShowRankPanel(const BoardEventRow& spec, CanvasMgr& mgr);
    static void InitRankPanel(const BoardEventRow& spec, CanvasMgr& mgr, const std::vector<WorldRankUser>& list);
};

}  // namespace game
