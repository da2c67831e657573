/*
 * Maps activity numbers to their initialiser rows in one process-wide table; numbers outside the
 * activity list are refused on Add and so are never found.
 */
#include "core/InitialiserRows.h"

#include <map>
#include <utility>

#include "core/Activity.h"
#include "engine/Log.h"

namespace game {
namespace {

std::map<int, InitialiserRow>& Registered() {
    static std::map<int, InitialiserRow> rows;
    return rows;
}

}  // namespace

void InitialiserRows::Add(int activity, InitialiserRow row) {
    if (activity < Id(kFirstActivity) || activity > Id(kLastActivity)) {
        engine::Log::Error("InitialiserRows: activity ", activity, " has no number in the activity list; its row is dropped");
        return;
    }
    Registered().insert_or_assign(activity, std::move(row));
}

// The pointer stays valid while other rows are added, since std::map does not move its nodes;
// adding the same activity again overwrites the row behind it.
const InitialiserRow* InitialiserRows::Find(int activity) {
    const auto it = Registered().find(activity);
    return it == Registered().end() ? nullptr : &it->second;
}

}  // namespace game
