/*
 * Builds the set of functions through which event initialisers reach the clock, the save, the
 * tables and the parts registered by event modules.
 */
#include "core/EventServices.h"

#include <algorithm>
#include <utility>

#include "core/GameDataMgr.h"
#include "core/PlayerDataManager.h"
#include "game/Game.h"
#include "net/NetworkMgr.h"
#include "store/StoreTables.h"

namespace game {
namespace {

// A local static is built on first use, so a part can be added however early the caller runs.
std::map<int, std::function<std::any()>>& GameParts() {
    static std::map<int, std::function<std::any()>> parts;
    return parts;
}

}  // namespace

// One part per activity: a later call for the same number replaces the earlier one.
void EventServices::AddGamePart(int activity, std::function<std::any()> make) { GameParts()[activity] = std::move(make); }

EventServices EventServices::Game(const GameDataMgr* tables) {
    InstallEvents();  // the modules add their parts at install
    EventServices services;
    services.now = &NetworkMgr::GetTime;
    services.save = [] { PlayerDataManager::Save(); };
    // The lambdas keep the bare pointer, so the tables must outlive the returned services. With
    // null tables these three functions stay empty, and callers have to test them.
    if (tables) {
        services.missionInfo = [tables](int id) { return tables->MissionInfoExcelData.GetExcelItem(id); };
        services.mergeInfo = [tables](int id) { return tables->MergeItemInfoExcelData.GetExcelItem(id); };
        // Level 0 is every player's; the level table lists the others.
        services.levelKnown = [tables](int level) {
            return level == 0 || tables->GameStageInfoExcelData.GetExcelItem(level) != nullptr;
        };
    }
    services.priceKnown = [](int id) {
        const auto& prices = StoreTables::Shipped().PriceData.List;
        return std::ranges::any_of(prices, [id](const PriceItem& row) { return row.ItemId == id; });
    };
    // The makers run anew for each Game call, and after InstallEvents, which is what fills the
    // map.
    for (const auto& [activity, make] : GameParts()) services.parts[activity] = make();
    return services;
}

}  // namespace game
