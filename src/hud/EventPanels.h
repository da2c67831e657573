#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "core/CommodityItem.h"

namespace game {

class CanvasMgr;

// The one place the event updaters open panels: each event's panel by its name (its opener's
// without "Show"), its Init given the opener's argument.
class EventPanels {
public:
    static void Show(CanvasMgr& mgr, const std::string& panel, std::any data = {});
    // `paid` runs when the rewards are paid out.
    static void ShowActivityRewardPanel(CanvasMgr& mgr, std::vector<CommodityItem> list, std::function<void()> paid);
};

}  // namespace game
