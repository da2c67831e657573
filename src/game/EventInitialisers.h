#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/ActivityInfo.h"
#include "core/CommodityItem.h"
#include "core/EventServices.h"

namespace game {

struct EventSchedules;
class Interface;
struct PlayerData;

// The activity dispatcher: hands each entry of the server's list to its event's initialiser,
// which fills the event's schedule record and renews the player's record of the event when
// the server announces a new edition (a new code). Each event's module adds its initialiser's row
// to one table at install (InitialiserRows).
class EventInitialisers {
public:
    using MissionLookup = std::function<const MissionInfoExcelItem*(int missionId)>;

    EventInitialisers(EventSchedules& schedules, PlayerData& player, EventServices services);

    // Every entry in list order; unknown activity numbers are skipped, and a listed event with no
    // row is logged. Of several entries of one
    // event only one runs (OnePerEvent); the list without the others is returned.
    std::vector<ActivityInfo> Dispatch(const std::vector<ActivityInfo>& list) const;
    // The list with one entry per event: of the entries whose parameters read (all, when none
    // does), the one whose code the player's record holds, else the one that starts first (the
    // first of those). The others are logged and left out.
    std::vector<ActivityInfo> OnePerEvent(const std::vector<ActivityInfo>& list) const;
    // One entry; false when its number is unknown or its parameters were refused.
    bool Init(const ActivityInfo& info) const;

    // One reward item "id_count" of a parameter string. An empty text, a malformed one and a
    // building skin that its mission does not list all give piece 115, one of it; `entry` names
    // the list entry in the log line.
    static CommodityItem CheckItemExist(std::string_view text, const MissionLookup& missionInfo,
                                        std::string_view entry = "Activity");
    // True when the event of the code's activity number is running (`running`, asked only for
    // events that have such a test) and the player's record holds exactly that code.
    static bool GetActivityStatus(std::string_view code, const PlayerData& player,
                                  const std::function<bool(int activity)>& running);
    // How the HUD tells an event runs: its stage is Ing for the staged events, else its button shows.
    static bool RunningOnHud(const Interface& hud, int activity);

private:
    EventSchedules& schedules_;
    PlayerData& player_;
    EventServices services_;
};

}  // namespace game
