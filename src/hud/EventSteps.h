#pragma once

#include <functional>
#include <vector>

#include "core/CommodityItem.h"
#include "hud/EventRow.h"

namespace game {

class CanvasMgr;
class Interface;

// The steps every event updater shares: the start step, the end pop-up kept to once per run,
// the board refresh, and the pop-ups' callbacks, which clear an end's IsEnd before its panel
// (or, for owed rewards, when they are paid).
class EventSteps {
public:
    // What an end step knows when it runs and its callback uses later.
    struct EndState {
        std::vector<CommodityItem> rewards;
        bool own = false;  // the event's own `endState`
    };

    explicit EventSteps(Interface& hud) : hud_(hud) {}

    // Analytics code, IsStart cleared, welfare timer, first data, board refresh, start pop-up.
    void Start(const EventRow& row, const EventFlags& data, int time) const;
    // Whether the end pop-up's key is already in this run's finish list.
    bool EndQueued(const EventRow& row) const;
    // Adds the key and queues the end pop-up.
    void QueueEnd(const EventRow& row) const;
    // The task-bar item and the order strip, while the main board shows.
    void Refresh(const EventRow& row, Refresh at) const;
    void UpdateTaskItem() const;
    bool BoardShows() const;
    // The town's park, and its buildings; an unfilled hook reads loaded.
    bool ParkLoaded() const;
    bool BuildLoaded() const;
    // Queues a pop-up that is no end: its callback only opens the panel.
    void QueuePopUp(const EventRow& row, const EventPopUp& popUp) const;
    EventHooks& hooks() const;
    // Runs a queued pop-up now: what its callback does.
    void Open(const EventRow& row, const EventPopUp& popUp, bool isEnd, const EndState& state) const;
    // The reward sections below the level reached and not claimed yet, in order.
    static std::vector<CommodityItem> EndRewards(const std::vector<std::vector<CommodityItem>>& sections, int level,
                                                 const std::vector<int>& claimed);

private:
    void Queue(const EventRow& row, const EventPopUp& popUp, bool isEnd, EndState state) const;
    EndState EndStateOf(const EventRow& row) const;
    // The step that clears the ending event's IsEnd once its owed rewards are paid.
    static std::function<void()> EndClosed(const EventRow& row, bool isEnd);

    Interface& hud_;
};

}  // namespace game
