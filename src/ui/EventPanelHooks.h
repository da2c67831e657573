#pragma once

#include <functional>
#include <map>

#include "core/HalloweenConfigs.h"

namespace game {

class CanvasMgr;

// What one event folder's panels offer the others, filled by the owning module: the decoration
// exchange and the park preview (built with the board events, opened by the collection events
// too), and the follow-ups of the events' story plots. They outlive a scene; every hook may stay
// empty, and then nothing opens (logged).
struct EventPanelHooks {
    using Callback = std::function<void()>;

    std::function<void(CanvasMgr& mgr, const HalloweenItemDataConfigs& item, int index, int type)> showExchange;
    std::function<void(CanvasMgr& mgr, int type, Callback call)> showPreviewPark;
    // By plot id: what its end opens.
    std::map<int, Callback> plotEnds;

    static EventPanelHooks& Installed() {
        static EventPanelHooks hooks;
        return hooks;
    }
};

}  // namespace game
