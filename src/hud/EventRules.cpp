#include "hud/EventRules.h"
#include "core/Activity.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "hud/Interface.h"

namespace game {
namespace {

// In number order, the rows the modules added.
std::vector<EventRow>& Registered() {
    static std::vector<EventRow> rows;
    return rows;
}

auto At(int activity) {
    auto& rows = Registered();
    return std::ranges::lower_bound(rows, activity, {}, &EventRow::activity);
}

}  // namespace

std::span<const EventRow> EventRules::Rows() { return Registered(); }

const EventRow* EventRules::Find(int activity) {
    const auto it = At(activity);
    return it != Registered().end() && it->activity == activity ? &*it : nullptr;
}

void EventRules::Add(const EventRow& row) {
    if (row.activity < kFirst || row.activity > kLast) {
        engine::Log::Error("EventRules: activity ", row.activity, " has no number in the activity list; its row is dropped");
        return;
    }
    const auto it = At(row.activity);
    if (it != Registered().end() && it->activity == row.activity) *it = row;
    else Registered().insert(it, row);
}

}  // namespace game
