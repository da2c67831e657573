#include "hud/EventRules.h"
#include "core/Activity.h"

#include <algorithm>
#include <vector>

#include "engine/Log.h"
#include "hud/Interface.h"

namespace game {
namespace {

// The schedule record and the player record of an event.
#define MG_RECORDS(S, P) .schedule = WindowOf<&EventSchedules::S>, .record = FlagsOf<&PlayerData::P>
#define MG_PROGRESS(P, F) .progress = ProgressOf<&PlayerData::P, &P::F>

const EventRow kRows[] = {
    {.activity = Id(Activity::Dress), .name = "Dress", .setUp = 500, MG_RECORDS(DressData, DressData), .end = EndKind::Silent,
     .refresh = Refresh::Both, .limitScope = LimitScope::Everything,
     MG_PROGRESS(DressData, Level), .rows = Id(Activity::Dress), .bundle = AssetBundleType::Dress},
};

#undef MG_RECORDS
#undef MG_PROGRESS

// In number order, the table's rows and those the modules added.
std::vector<EventRow>& Registered() {
    static std::vector<EventRow> rows(std::begin(kRows), std::end(kRows));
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
