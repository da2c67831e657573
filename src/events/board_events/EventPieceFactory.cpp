/*
 * Builds the starting record of an item from its merge row. The category decides the count, state
 * and lists, then Specials overrides single items for the events whose flags ask for it. The cell
 * index is not filled in, so the caller has to set it. Nothing is drawn or stored here.
 */
#include "events/board_events/EventPieceFactory.h"

#include <array>
#include <vector>

#include "core/data/PieceFunctionType.h"
#include "engine/Random.h"
#include "events/board_events/BoardEventRow.h"

namespace game {
namespace {

int First(const std::vector<int>& list) { return list.empty() ? 0 : list[0]; }

}  // namespace

PieceData EventPieceFactory::Make(const BoardEventRow& spec, const MergeItemInfoExcelItem& row, int now) {
    PieceData data;
    data.ItemId = row.Id;
    data.Count = 0;
    switch (static_cast<PieceFunctionType>(row.ItemCate)) {
        case PieceFunctionType::Tool:
            // The second number is the starting count when there is one: {10, 4} gives 4, {10}
            // gives 10 and an empty list gives 0.
            data.Count = row.SpawnNum.size() >= 2 ? row.SpawnNum[1] : First(row.SpawnNum);
            data.OutputTime = now;
            break;
        case PieceFunctionType::AutoTool:
            if (row.SpawnNum.empty()) break;
            data.Status = PieceState::Burial;
            // An absolute moment long past, so the first timer check ends the wait.
            data.Time = kAutoTime;
            data.Count = row.SpawnNum[0];
            if (spec.easterRules) data.TargetTime = First(row.CD) * 60;
            break;
        case PieceFunctionType::Box:
            if (row.SpawnNum.empty()) break;
            // A chest with a wait starts as Unlock and has to be opened by taps; without one it
            // keeps the default state.
            if (!row.CD.empty()) data.Status = PieceState::Unlock;
            data.Count = row.SpawnNum[0];
            break;
        case PieceFunctionType::DTool:
            data.DTool = row.Input;
            if (spec.fillsDToolInput) data.DToolInput = row.Input;
            break;
        default: break;
    }
    // Runs last so that its values replace those set by the switch.
    Specials(spec, row, now, data);
    return data;
}

void EventPieceFactory::Specials(const BoardEventRow& spec, const MergeItemInfoExcelItem& row, int now,
                                 PieceData& data) {
    // CD is in minutes and the record in seconds. With CD 2 and now 1000, Time becomes 1120 and
    // TargetTime 120.
    const int period = First(row.CD) * 60;
    if (spec.wizardSpecials && (row.Id == 100008 || row.Id == 100014)) {
        data.Status = PieceState::Burial;
        data.Count = First(row.SpawnNum);
        data.Time = now + period;
        data.TargetTime = period;
    } else if (spec.wizardSpecials && row.Id == 100058) {
        static const std::array<std::vector<int>, 3> kLists{
            std::vector<int>{100015, 100035}, std::vector<int>{100015, 100028}, std::vector<int>{100015, 100057}};
        data.DTool = kLists[engine::Random::Range(0, 3)];
        // Both lists must hold the same random choice, so the input copies DTool instead of
        // drawing again.
        data.DToolInput = data.DTool;
    } else if (spec.easterRules && row.Id == 100064) {
        // The state is left as the switch set it; only the output moment and the timer are added.
        data.AutoOutputTime = now;
        data.Time = now + period;
        data.TargetTime = period;
    }
}

}  // namespace game
