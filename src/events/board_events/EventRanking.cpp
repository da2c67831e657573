/*
 * Fits board events into the shared team ranking: MakeRow describes an event as a RankingRow,
 * RowOf keeps one per activity, and CheckRank starts the ranking on the right days of the
 * schedule.
 */
#include "events/board_events/EventRanking.h"

#include <cmath>
#include <map>

#include "core/PlayerDataManager.h"
#include "events/board_events/BoardEventConfigs.h"
#include "events/board_events/BoardEventLife.h"
#include "events/board_events/BoardEventRow.h"
#include "game/GameMgr.h"
#include "ui/CanvasMgr.h"

namespace game {
namespace {

constexpr double kDay = 86400;

RankingRow MakeRow(const BoardEventRow& spec) {
    RankingRow row;
    row.activity = spec.activity;
    row.name = spec.name;
    row.rankId = spec.rankId;
    row.previewType = spec.previewType;
    row.rankPanel = spec.rankPanel;
    row.titleRow = spec.rankTitleRow;
    // The callbacks hold this pointer and read the event's data at each call, so spec must outlive
    // the stored row.
    const BoardEventRow* held = &spec;
    row.record = [held] {
        AliceData& data = held->Data(Player());
        return RankingRow::Record{data.IsPopRank, data.RankTime, data.Ranking, data.Integral};
    };
    row.bands = [held]() -> const PeakConfigs& { return EventRanking::Bands(*held); };
    row.go = [held](CanvasMgr& mgr) {
        if (!BoardEventLife::IsCheckPanelStatus(mgr, *held)) BoardEventRow::Open(&mgr, held->showBoard);
    };
    return row;
}

}  // namespace

// A std::map doesn't move its entries, so returned references stay valid as more are added.
const RankingRow& EventRanking::RowOf(const BoardEventRow& spec) {
    static std::map<int, RankingRow> rows;
    auto found = rows.find(spec.activity);
    if (found == rows.end()) found = rows.emplace(spec.activity, MakeRow(spec)).first;
    return found->second;
}

const PeakConfigs& EventRanking::Bands(const BoardEventRow& spec) {
    return BoardEventConfig<PeakConfigs>(spec, spec.rankConfigs);
}

void EventRanking::CheckRank(const BoardEventRow& spec, CanvasMgr* mgr, int time) {
    const GameMgr* director = GameMgr::getInstance();
    const std::shared_ptr<GardenInfo>* info = director ? &(director->*spec.schedule) : nullptr;
    if (!info || !*info) return;
    const int start = (*info)->Start;
    const double day = std::floor(static_cast<double>(time - start) / kDay);
    // Days count from 0 and both ends are included: from 345600 seconds after the start until just
    // before 691200. A time before the start gives a negative day and is refused.
    if (day < 4 || day > 7) return;
    TeamRanking::Start(RowOf(spec), mgr, start + kLength);
}

}  // namespace game
