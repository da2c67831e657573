#include "game/EventInitialisers.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/Activity.h"
#include "core/EventCode.h"
#include "core/InitialiserRows.h"
#include "core/PlayerDataManager.h"
#include "engine/Log.h"
#include "game/Game.h"
#include "hud/EventRules.h"
#include "hud/Interface.h"

namespace game {
namespace {

// The row the event's module added; the modules install first, so a dispatcher made before the
// game (a tool, a test) reads every row too.
const InitialiserRow* RowOf(int activity) {
    InstallEvents();
    return InitialiserRows::Find(activity);
}

}  // namespace

EventInitialisers::EventInitialisers(EventSchedules& schedules, PlayerData& player, EventServices services)
    : schedules_(schedules), player_(player), services_(std::move(services)) {}

std::vector<ActivityInfo> EventInitialisers::Dispatch(const std::vector<ActivityInfo>& list) const {
    std::vector<ActivityInfo> kept = OnePerEvent(list);
    // By index: an initialiser's save must not disturb the walk.
    const PlayerDataManager::SaveBatch oneSave;
    for (size_t i = 0; i < kept.size(); ++i) Init(kept[i]);
    return kept;
}

namespace {

std::string CodeOf(const ActivityInfo& info, const InitialiserRow& row) {
    return ActivityParams(info.activity_number, info.activity_param).Piece(row.codeAt);
}

// Of one event's entries (indices into `list`), those that read when any does; the one of the
// stored code among them, else the one that starts first (the first of those).
size_t Choose(const std::vector<ActivityInfo>& list, std::vector<size_t> at, const InitialiserRow& row,
              PlayerData& player, const EventServices& services) {
    if (at.size() > 1) {
        std::vector<size_t> reading;
        for (const size_t i : at) {
            const ActivityParams params(list[i].activity_number, list[i].activity_param, list[i].id);
            if (row.Reads(EntryRead{list[i], params, player, services})) reading.push_back(i);
        }
        if (!reading.empty()) at = std::move(reading);
    }
    const std::string* stored = row.StoredCode(player);
    size_t held = at.front();
    for (const size_t i : at) {
        const bool heldStored = stored && CodeOf(list[held], row) == *stored;
        const bool thisStored = stored && CodeOf(list[i], row) == *stored;
        if ((thisStored && !heldStored) || (!heldStored && list[i].start_time < list[held].start_time)) held = i;
    }
    return held;
}

}  // namespace

// A second entry of one event would renew the player's record to its code and back on every
// start, so one stands; a malformed entry costs only itself.
std::vector<ActivityInfo> EventInitialisers::OnePerEvent(const std::vector<ActivityInfo>& list) const {
    std::map<int, std::vector<size_t>> entries;
    for (size_t i = 0; i < list.size(); ++i)
        if (RowOf(list[i].activity_number)) entries[list[i].activity_number].push_back(i);
    std::map<int, size_t> chosen;
    for (const auto& [number, at] : entries) chosen[number] = Choose(list, at, *RowOf(number), player_, services_);
    std::vector<ActivityInfo> kept;
    kept.reserve(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const ActivityInfo& info = list[i];
        const auto at = chosen.find(info.activity_number);
        if (at == chosen.end() || at->second == i) {
            kept.push_back(info);
            continue;
        }
        const ActivityInfo& winner = list[at->second];
        const InitialiserRow& row = *RowOf(info.activity_number);
        engine::Log::Warning(ActivityParams(info.activity_number, info.activity_param, info.id).Name(),
                             ": a second entry of the event (code \"", CodeOf(info, row), "\") is skipped; id ",
                             winner.id, " (code \"", CodeOf(winner, row), "\") stands");
    }
    return kept;
}

bool EventInitialisers::Init(const ActivityInfo& info) const {
    const InitialiserRow* row = RowOf(info.activity_number);
    const ActivityParams params(info.activity_number, info.activity_param, info.id);
    if (!row) {
        // A listed event whose module added no row would never start; say so.
        if (info.activity_number >= Id(kFirstActivity) && info.activity_number <= Id(kLastActivity))
            engine::Log::Warning(params.Name(), ": no initialiser row is installed for the event; the entry is skipped");
        return false;
    }
    return row->Init(schedules_, EntryRead{info, params, player_, services_});
}

CommodityItem EventInitialisers::CheckItemExist(std::string_view text, const MissionLookup& missionInfo,
                                                std::string_view entry) {
    return RewardItemOf(text, missionInfo, entry);
}

bool EventInitialisers::GetActivityStatus(std::string_view code, const PlayerData& player,
                                          const std::function<bool(int activity)>& running) {
    const auto activity = EventCode::ActivityOf(code);
    if (!activity) {
        engine::Log::Debug("Activity status: code \"", code, "\" names no activity");
        return false;
    }
    const InitialiserRow* row = RowOf(*activity);
    if (!row || row->neverRunning || !running || !running(*activity)) return false;
    const std::string* stored = row->StoredCode(player);
    return stored && *stored == code;
}

bool EventInitialisers::RunningOnHud(const Interface& hud, int activity) {
    InstallEvents();
    const EventRow* row = EventRules::Find(activity);
    if (row && row->stageField) return hud.*(row->stageField) == ActivityStage::Ing;
    return hud.eventButtons().IsShown(activity);
}

}  // namespace game
