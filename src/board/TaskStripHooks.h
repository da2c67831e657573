#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace game {

class CheckerboardPanel;
class TaskMgr;
struct TaskItemInfoExcelItem;

// Where the orders strip meets the events, which build their own widgets, badges and
// progress. The composition floor fills them; every hook may stay empty, and then no widget or
// badge shows and no event is fed.
struct TaskStripHooks {
    // Whether a strip widget (by its event's name) or a card badge (by its node's name) shows.
    std::function<bool(const std::string& name)> shown;
    // The strip has joined its board: the events' buttons on the strip tick with the board.
    std::function<void(TaskMgr& strip, CheckerboardPanel& board)> bound;
    // The event widgets' set-up when the strip opens, in the events' fixed order.
    std::function<void()> widgetsInit;
    // The event widgets that follow the held items (the duel and the race), given the strip
    // that recounts, whose cards they find there (TaskMgr::EventCard).
    std::function<void(TaskMgr& strip, const std::map<int, int>& counts)> checkTask;
    // The event cards whose badges follow the order cards' when the running events change.
    std::function<void(TaskMgr& strip)> tipsInit;
    // The badges whose icons fly from a handed-in order to their event's card, in the modules'
    // order: the icon's node on the order card, its event, and how many fly (none below 1).
    struct BadgeFlight {
        std::string icon;
        int activity = 0;
        std::function<int(const TaskItemInfoExcelItem& order)> count;
    };
    std::vector<BadgeFlight> badgeFlights;
    // Where an event's share of a handed-in order flies when that is a strip button of its own
    // rather than its card, by activity: from a point of the effect layer, so many.
    std::map<int, std::function<void(TaskMgr& strip, engine::Vec3 from, int count)>> buttonFlights;
    // Which of the board's interface rows gives the cards their background (a running event's
    // look); 0, or empty, the plain one.
    std::function<size_t()> cardLook;
    // What an event's limited order counts down to while its event runs; none hides the countdown.
    std::function<std::optional<int>()> limitedEnd;
};

}  // namespace game
