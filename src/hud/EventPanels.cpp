#include "hud/EventPanels.h"

#include <utility>

#include "ui/CanvasMgr.h"
#include "ui/EventOpeners.h"

namespace game {

// Through the panel manager's one opener path, so each panel gets its layer and first step.
void EventPanels::Show(CanvasMgr& mgr, const std::string& panel, std::any data) {
    EventOpeners::Open(mgr, panel, std::move(data), {});
}

void EventPanels::ShowActivityRewardPanel(CanvasMgr& mgr, std::vector<CommodityItem> list,
                                          std::function<void()> paid) {
    mgr.ShowActivityRewardPanel(std::move(list), std::move(paid));
}

}  // namespace game
