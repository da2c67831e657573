#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace game {

struct PlayerData;

// Renews the per-day counters once per game day (days change at multiples of 86400 s of the
// game clock). A stored day later than today also counts as a change.
class DailyReset {
public:
    static constexpr int64_t kDaySeconds = 86400;

    // The owners' own renewal steps, each run in its place; any may stay empty.
    struct Steps {
        std::function<void(int64_t day)> refreshSignData;  // runs at every check
        std::function<void()> updateStoreData;
        // The events' own renewals by activity (a task track's fresh deal, a board event's shop),
        // run in activity order.
        std::map<int, std::function<void()>> events;
        std::function<void(int64_t day)> refreshLimitedTask;
        std::function<void()> save;
        std::function<void()> updateDownSpeed;  // runs at every check
    };

    explicit DailyReset(Steps steps) : steps_(std::move(steps)) {}

    // The check for game time `time`; true on a new day, with the time of the next reset set.
    bool Run(PlayerData& player, int64_t time, int64_t& nextRefreshTime) const;

    static void ResetDailyFields(PlayerData& player);

private:
    void ResetDay(PlayerData& player, int64_t day) const;

    Steps steps_;
};

}  // namespace game
