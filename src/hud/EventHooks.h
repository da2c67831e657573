#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

class CanvasMgr;

// What the event updaters and buttons call outside the HUD. Each event's module fills the
// answers of its own activity; the HUD looks them up by the activity of the row it runs, so an
// event adds no member here. An empty step does nothing, an empty count reads 0 and an empty
// gate reads done.
struct EventHooks {
    using Step = std::function<void()>;
    using Count = std::function<int()>;
    // Reward lists in the event's numbering (its stages' sections, its rows).
    using Sections = std::function<std::vector<std::vector<CommodityItem>>()>;

    // One event's answers.
    struct Handlers {
        Step firstData;  // its first data, made at its start
        Step taskItem;   // its item on the main board's task bar, refreshed while the board shows
        Step finish;     // its clean-up on the board (or in the saved board) at its end
        Count rows;      // rows of its editor-set configuration that its completion gate counts
        Sections rewards;  // its end reward lists
        Step reload;     // what its button runs before its panel (a race's data again)
        Count boards;    // the boards it has (a pass board's button's way to its pass panel)
        Step payout;     // what it owes at its end, paid and recorded (saved by the caller)
        std::function<void(int time)> tick;    // every tick while its button shows
        std::function<void(int time)> second;  // the top bar's every second, shown or not
        // A kind of currency the player gained or spent, for its task track.
        std::function<void(int type, int value)> currency;
        std::function<void(int value)> progress;  // coins gained, for its goal
        std::function<void(int spent)> energySpent;  // energy the player spent, for its track
        std::function<bool()> tip;                // whether its red dot shows
        // Every tick: its pack button shows while its button does and the pack is offered,
        // writing the pack's countdown.
        std::function<void(int start, int time, bool shown)> pack;
        // The board events: the first board, the size of the exchange track, the team ranking's
        // end (forced or when its time has passed) and start, and the main board's pieces
        // dropping their event-energy marks at the end.
        Step boardInit;
        Count exchangeSize;
        std::function<void(int time, bool forced)> rankFinish;
        std::function<void(int time)> rank;
        Step boardEnergy;
        Step levelsRisen;  // after the player's level has risen (an offer from a level on)
        // Right after its countdown is written (a race's rank beside it).
        Step countdown;
        // Its pop-ups of PanelArg::Own: what the end step saw (read when the end is queued), and
        // the opening, with that answer.
        std::function<bool()> endState;
        std::function<void(CanvasMgr& mgr, const char* panel, bool isEnd, bool endState)> openPopUp;
    };

    // The answers of `activity`, for its module to fill.
    Handlers& For(int activity) { return handlers_[activity]; }
    // The answers of `activity`; all empty when no module filled them.
    const Handlers& Of(int activity) const {
        static const Handlers none;
        const auto found = handlers_.find(activity);
        return found == handlers_.end() ? none : found->second;
    }

    // Every event's answers, in activity order.
    template <class F>
    void Each(F&& f) const {
        for (const auto& entry : handlers_) f(entry.second);
    }

    // The order strip of the main board.
    Step UpdateTaskItem;
    // The town: park loaded, buildings loaded.
    // The card album's button shows (what an event that waits for the album waits for).
    std::function<bool()> IsAlbumShown;
    std::function<bool()> IsParkLoadComplete;
    std::function<bool()> IsBuildLoadComplete;

private:
    std::map<int, Handlers> handlers_;
};

}  // namespace game
