#pragma once

#include <set>
#include <string>
#include <utility>

#include "board/TaskMgr.h"
#include "events/common/EventStripCard.h"

namespace game {

// Joins an event's card to the orders strip's set-up: from then on every strip that opens makes
// (or finds) the card and sets it up, after the cards joined before it. The strip's hooks
// outlive a scene, so each card name joins once per process.
class StripCardJoin {
public:
    // `ticks`: as EventStripCard::Make's.
    template <class Card>
    static void Join(std::string name, int activity, std::string prefab = Card::kPrefab, bool ticks = true) {
        static std::set<std::string> joined;
        if (!joined.insert(name).second) return;
        TaskStripHooks& strip = TaskMgr::InstalledHooks();
        strip.widgetsInit = [before = std::move(strip.widgetsInit), name = std::move(name), activity, prefab = std::move(prefab), ticks] {
            if (before) before();
            EventStripCard::Make<Card>(name.c_str(), activity, false, prefab.c_str(), ticks);
        };
    }
};

}  // namespace game
