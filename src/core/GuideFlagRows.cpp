/*
 * Keeps one copy step per activity number in a process-wide map and runs them all over a player's
 * data on request.
 */
#include "core/GuideFlagRows.h"

#include <map>
#include <utility>

#include "core/Activity.h"
#include "engine/Log.h"

namespace game {
namespace {

std::map<int, GuideFlagRow>& Registered() {
    static std::map<int, GuideFlagRow> rows;
    return rows;
}

}  // namespace

void GuideFlagRows::Add(int activity, GuideFlagRow row) {
    // An empty function is refused here because CopyAll calls every stored row without testing it,
    // and calling an empty std::function throws.
    if (activity < Id(kFirstActivity) || activity > Id(kLastActivity) || !row) {
        engine::Log::Error("GuideFlagRows: activity ", activity, " has no number in the activity list or no copy; its row is dropped");
        return;
    }
    Registered().insert_or_assign(activity, std::move(row));
}

void GuideFlagRows::CopyAll(PlayerData& player) {
    for (const auto& [activity, copy] : Registered()) copy(player);
}

}  // namespace game
