#pragma once

#include <functional>
#include <map>
#include <string>

namespace game {

class TaskMgr;

// Where the orders strip meets the events, which build their own widgets, badges and
// progress. The composition floor fills them; every hook may stay empty, and then no widget or
// badge shows and no event is fed.
struct TaskStripHooks {
    // Whether a strip widget ("Seabed", "Halloween", ...) or a card badge ("SeaItem", ...) shows.
    std::function<bool(const std::string& name)> shown;
    // The event widgets' set-up when the strip opens, in the events' fixed order.
    std::function<void()> widgetsInit;
    // The event widgets that follow the held items (the duel and the race), given the strip
    // that recounts, whose cards they find there (TaskMgr::EventCard).
    std::function<void(TaskMgr& strip, const std::map<int, int>& counts)> checkTask;
    // The event cards whose badges follow the order cards' when the running events change.
    std::function<void(TaskMgr& strip)> tipsInit;
};

}  // namespace game
