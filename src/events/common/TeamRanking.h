#pragma once

#include <functional>
#include <string>
#include <vector>

#include "events/common/PeakConfigs.h"
#include "net/WorldRankUser.h"

namespace game {

class CanvasMgr;

// One event's team ranking: its record's fields, its numbers on the server, its bands, its
// panel and where its go button leads. The board events and the collection events each keep
// a row per event.
struct RankingRow {
    struct Record {
        bool& IsPopRank;
        int& RankTime;
        int& Ranking;
        int& Integral;
    };

    int activity = 0;
    std::string name;  // for the log
    int rankId = 0;    // the ranking's number on the server
    int previewType = 0;  // the record the server's place is written into
    std::string rankPanel;
    int titleRow = 0;
    std::function<Record()> record;
    std::function<const PeakConfigs&()> bands;
    // The go button: the event's board, opened when it is not showing.
    std::function<void(CanvasMgr& mgr)> go;
};

// A team ranking's start, finish and panel opening, over its row.
//
// The finish keeps the ranking due until the server has answered: a failed request is sent
// again at the next start or resume of the game, one request at a time, and the end (RankTime
// -1) is saved together with the payout, so a lost answer never loses the band.
class TeamRanking {
public:
    static constexpr int kLocalBelow = 50;  // points below which the panel asks no server
    static constexpr int kMaxRows = 50;
    static constexpr int kRewardTitleRow = 18;
    static constexpr size_t kNameLength = 24;

    // The first band holding `place`; null when none does.
    static const PeakItemConfigs* Band(const PeakConfigs& bands, int place);
    // A server name for rich text: cut to 24 characters, its tags escaped.
    static std::string ShownName(const std::string& name);

    // The start, once a record: `RankTime` = `end`, the points from 0, saved, and the panel queued.
    static void Start(const RankingRow& row, CanvasMgr* mgr, int end);
    // The finish when RankTime has passed, or at once when `status` is set.
    static void CheckRankFinish(const RankingRow& row, int time, bool status);
    // Pays the band of the stored place and ends the ranking, in one save.
    static void RankRewardInit(const RankingRow& row, CanvasMgr* mgr);
    // A finish that failed may be sent again.
    static void Resume();
    // Forgets the finishes of a game that has stopped: nothing is in flight for the next one.
    static void Reset();

    // The panel: the local view below 50 points (or without a user id), else the server's list.
    static void ShowRankPanel(const RankingRow& row, CanvasMgr& mgr);
    static void InitRankPanel(const RankingRow& row, CanvasMgr& mgr, const std::vector<WorldRankUser>& list);
};

}  // namespace game
