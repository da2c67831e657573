#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "board/BoardEventWidget.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/Node.h"

namespace game {

class CheckerboardPanel;
struct ActivityInfo;

// The board's side of the timed events: which strip widgets tick while their event's window is
// open, the feeds of handed-in orders into the board's widgets, the task tracks' tips, the
// hand-in and the removal of event pieces, and the token flights to the widgets. The widgets
// themselves come with their events, through one slot per activity.
class BoardEventHooks {
public:
    static constexpr int kRemovedItem = 100;
    // How far past the order cards the piggy bank stands, and its height below the board's top.
    static constexpr float kPiggyGap = 80;
    static constexpr float kPiggyY = 325;

    // The slot of an activity's widget, made on first use.
    BoardEventWidget& Widget(int activity) { return widgets_[activity]; }
    const BoardEventWidget* FindWidget(int activity) const;
    // Every filled slot, in activity order.
    template <class F>
    void ForEachWidget(F&& f) const {
        for (const auto& [activity, widget] : widgets_) f(activity, widget);
    }

    // The activities whose widgets tick on the board: the board's own list, then those the events'
    // modules added.
    static const std::vector<int>& UpdaterActivities();
    // An event whose widget ticks with the board, from its module at install; adding it again
    // changes nothing.
    static void AddUpdater(int activity);

    void TaskActivityInit(CheckerboardPanel& board) const;
    static bool CheckActivityEnergyIng();
    static void CheckPieceActivityEnergy(CheckerboardPanel& board);

    // A widget that stands `gap` past the last order card, `y` below the board's top, while it
    // follows the cards.
    static void Follow(const CheckerboardPanel& board, engine::Node* widget, bool follows, float gap, float y);
    // Where an event's widget stands while it follows the cards, from its module at install: `gap`
    // past the last card, `y` below the board's top. A later row replaces the earlier.
    struct FollowRow {
        float gap = 0;
        float y = 0;
    };
    static void AddFollow(int activity, FollowRow row);
    // None: the event's module placed no widget, which then stays where it is.
    static std::optional<FollowRow> FollowOf(int activity);
    static void UpdateChallengePosition(CheckerboardPanel& board);
    void UpdateChallengeData(CheckerboardPanel& board, engine::Vec3 point, int count) const;

    // What a handed-in order pays into an event's board widget, its module's row: the icons that
    // fly to it (none: the order adds nothing), and their sprite.
    struct WidgetFeedRow {
        std::function<std::optional<int>()> pay;
        std::string sprite;
    };
    // A later row for the same activity replaces the earlier.
    static void AddWidgetFeed(int activity, WidgetFeedRow row);
    // The order's pay, then its icons' flight from `point` (world) to the widget, which stops
    // following the cards until they land.
    void FeedWidget(CheckerboardPanel& board, int activity, engine::Node* widget, bool CheckerboardPanel::*following,
                    engine::Vec3 point) const;

    // A task track's tips on the board, by chain, kept by the board.
    using TipList = std::map<int, engine::NodeHandle>;
    // The tip of a chain: the one shown before, else one from `pool` (the track's prefab for
    // that chain) under `parent`; the event's widget sets it up.
    void CreateTip(CheckerboardPanel& board, engine::Node* parent, int activity, TipList& tips, int chain,
                   const std::string& pool) const;
    // Every tip put away, as the event's widget puts them away (else hidden).
    void ClearTips(int activity, const TipList& tips) const;

    // A hand-in of one piece: the first Normal piece of `itemId` in the board map's walk order
    // goes (pieces in a bubble, a box or any other state stay), and its position in the board
    // panel's space; with none, nothing changes.
    static std::optional<engine::Vec3> HandIn(CheckerboardPanel& board, int itemId);
    static void CompleteSpecityDestoryPiece(CheckerboardPanel& board, const std::vector<int>& chains);
    // The event's clean-up of the pieces' marks, from the installed hooks; none, nothing changes.
    static void Finish(CheckerboardPanel& board, int activity);

    // A token from `point` (world) to the widget of `activity`.
    void TokenFlight(CheckerboardPanel& board, int activity, engine::Vec3 point, const std::string& sprite) const;

private:
    void FeedFlight(CheckerboardPanel& board, int activity, engine::Node* widget, bool CheckerboardPanel::*following,
                    const std::string& sprite, int count, engine::Vec3 point) const;

    std::map<int, BoardEventWidget> widgets_;
};

}  // namespace game
