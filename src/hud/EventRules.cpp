/*
 * Keeps the event rows in one sorted vector, seeded from the built-in table at first use and
 * extended or overridden through Add. Find and Add both locate an activity by binary search, so
 * everything here depends on the rows staying in rising activity order. Rows and Find hand out
 * views into that vector, which a later Add can invalidate.
 */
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
// P names both the player's field and the record's type, so it fits only records where the two are
// spelled alike.
#define MG_PROGRESS(P, F) .progress = ProgressOf<&PlayerData::P, &P::F>

// Keep these in rising activity order: they are copied as they stand, with no sort.
const EventRow kRows[] = {
    {.activity = Id(Activity::Challenge), .name = "Challenge", .setUp = 370, MG_RECORDS(ChallengeData, ChallengeData),
     .startPopUp = {"ChallengePanel", "ChallengePanel"}, .end = EndKind::Payout, .endPopUp = {"ChallengePanel", "ChallengePanel"},
     .refresh = Refresh::Both, .strip = false, .single = Single::Challenge, .leftColumn = true},
    {.activity = Id(Activity::Alice), .name = "Alice", .setUp = 420, MG_RECORDS(AliceData, AliceData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"AliceStartPanel", "AliceStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::AliceStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::AliceData>},
    {.activity = Id(Activity::Wizard), .name = "Wizard", .setUp = 450, MG_RECORDS(WizardData, WizardData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"WizardStartPanel", "WizardStartPanel", PanelArg::False}, .townGate = false,
     .stageField = &Interface::WizardStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::WizardData>},
    {.activity = Id(Activity::Easter), .name = "Easter", .setUp = 460, MG_RECORDS(EasterData, EasterData), .start = StartKind::Elsewhere, .code = false,
     .endPopUp = {"EasterStartPanel", "EasterStartPanel", PanelArg::False}, .townGate = true,
     .stageField = &Interface::EasterStage, .single = Single::BoardEvent,
     .board = BoardDataOf<&PlayerData::EasterData>},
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

// The first row whose number is not below `activity`: its own row, or the place where one would
// go. With rows 3 and 9, asking for 5 gives the row of 9.
auto At(int activity) {
    auto& rows = Registered();
    return std::ranges::lower_bound(rows, activity, {}, &EventRow::activity);
}

}  // namespace

std::span<const EventRow> EventRules::Rows() { return Registered(); }

// Look the row up again rather than keep the pointer across an Add, since an insertion may move
// the rows.
const EventRow* EventRules::Find(int activity) {
    const auto it = At(activity);
    return it != Registered().end() && it->activity == activity ? &*it : nullptr;
}

void EventRules::Add(const EventRow& row) {
    if (row.activity < kFirst || row.activity > kLast) {
        engine::Log::Error("EventRules: activity ", row.activity, " has no number in the activity list; its row is dropped");
        return;
    }
    // A replacement overwrites the whole row and merges nothing; an insertion at the found place
    // keeps the order.
    const auto it = At(row.activity);
    if (it != Registered().end() && it->activity == row.activity) *it = row;
    else Registered().insert(it, row);
}

}  // namespace game
