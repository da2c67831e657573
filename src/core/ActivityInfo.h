#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/Activity.h"

namespace game {

// One timed activity of the server's schedule; times are game-clock Unix seconds, read whole
// (a time past 2038 is the server's to send).
struct ActivityInfo {
    int activity_number = 0;
    std::string activity_param;  // comma-separated, read by the event's set-up
    int64_t start_time = 0;
    int64_t end_time = 0;
    int is_ranking = 0;
    int id = 0;
    std::string android_version;  // lowest app version that may run it; empty for any
    std::string ios_version;

    // Whether its widgets and buttons are kept up to date at `now`: from three days before the
    // start to a day and a half after the end (or the event's own longer tail), both ends included.
    bool InUpdateWindow(int64_t now) const {
        constexpr int64_t kLead = 259200, kTail = 129600;
        const auto own = LongerTails().find(activity_number);
        const int64_t tail = own == LongerTails().end() ? kTail : own->second;
        // Moved to the side of `now`, so a server time near the ends of 64 bits cannot overflow.
        return start_time <= now + kLead && now - tail <= end_time;
    }

    // An event kept up to date for longer after its end (an extension it sells), set by its module.
    static void KeepAfterEnd(int activity, int64_t seconds) { LongerTails()[activity] = seconds; }

    template <class V>
    void Fields(V& v) {
        v("activity_number", activity_number);
        v("activity_param", activity_param);
        v("start_time", start_time);
        v("end_time", end_time);
        v("is_ranking", is_ranking);
        v("id", id);
        v("android_version", android_version);
        v("ios_version", ios_version);
    }

private:
    static std::map<int, int64_t>& LongerTails() {
        static std::map<int, int64_t> tails;
        return tails;
    }
};

}  // namespace game
