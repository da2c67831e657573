/*
 * Compares the day of the given time with the day stored in the player's record and, when they
 * differ, runs the renewal steps in a fixed order.
 */
#include "ui/DailyReset.h"

#include <vector>

#include "core/RecordOf.h"
#include "core/data/PlayerData.h"

namespace game {
namespace {

template <class F, class... A>
void Call(const F& step, A... args) {
    if (step) step(args...);
}

// 90000 falls on day 1 and -1 on day -1, where plain division would give 0.
int64_t DayOf(int64_t time) {
    // Floor division, so a clock before 1970 still lands on its own day.
    return time >= 0 ? time / DailyReset::kDaySeconds : -((-time + DailyReset::kDaySeconds - 1) / DailyReset::kDaySeconds);
}

}  // namespace

bool DailyReset::Run(PlayerData& player, int64_t time, int64_t& nextRefreshTime) const {
    const int64_t day = DayOf(time);
    const int64_t last = DayOf(player.RefreshTime);
    Call(steps_.refreshSignData, day);
    const bool changed = day != last;
    if (changed) {
        // The start of the following day: on day 1 this is 172800. On an unchanged day the
        // caller's value is left alone.
        nextRefreshTime = day * kDaySeconds + kDaySeconds;
        ResetDay(player, day);
    }
    Call(steps_.updateDownSpeed);
    return changed;
}

void DailyReset::ResetDay(PlayerData& player, int64_t day) const {
    player.RefreshTime = static_cast<int>(day * kDaySeconds);
    Call(steps_.updateStoreData);
    for (const auto& entry : steps_.events) Call(entry.second);
    Call(steps_.refreshLimitedTask, day);
    ResetDailyFields(player);
    // Saving comes last so that it follows all the changes above.
    Call(steps_.save);
}

void DailyReset::ResetDailyFields(PlayerData& player) {
    player.EvaluateCount += 1;
    player.OutLineCount = 0;
    RecordOf(player.InterstitialData).Count = 0;
    RecordOf(player.StrengthPackData).IsBuy = false;
    player.StrengthPackData->IsRefresh = true;
    RecordOf(player.SignData).IsPop = true;
}

}  // namespace game
