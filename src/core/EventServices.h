#pragma once

#include <any>
#include <functional>
#include <map>
#include <utility>

#include "core/EventHelpers.h"

namespace game {

class GameDataMgr;
struct MissionInfoExcelItem;

// What the event initialisers reach outside the schedules and the player record. It stands on
// the core so that each event's module can build its initialiser row.
struct EventServices {
    std::function<int()> now;  // the game clock
    std::function<void()> save;
    std::function<const MissionInfoExcelItem*(int missionId)> missionInfo;
    EventHelpers::MergeLookup mergeInfo;
    // Whether a player can reach the level, and whether the price table holds the id; empty:
    // anything that is not negative passes.
    std::function<bool(int level)> levelKnown;
    std::function<bool(int priceId)> priceKnown;
    // An event's own parts by activity (its shipped configuration, the draw of a fresh
    // edition's goods); Part<T> reads one back, null when none was lent or it is of another type.
    std::map<int, std::any> parts;
    template <class T>
    void Lend(int activity, T part) {
        parts[activity] = std::move(part);
    }
    template <class T>
    const T* Part(int activity) const {
        const auto found = parts.find(activity);
        return found == parts.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    // The running game's: its clock, its save, these tables (none: no lookups), the shipped
    // configurations and the parts the modules added. The composition floor makes it
    // (game/EventServices.cpp), since only it knows every subsystem that lends a part.
    static EventServices Game(const GameDataMgr* tables);
    // A part of the running game an event's module adds at install, made afresh for each
    // Game(); a later one for the same activity replaces the earlier.
    static void AddGamePart(int activity, std::function<std::any()> make);
};

}  // namespace game
