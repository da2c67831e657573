#include "hud/EventPanels.h"

#include <utility>

#include "ui/BasePanel.h"
#include "ui/CanvasMgr.h"

namespace game {

void EventPanels::Show(CanvasMgr& mgr, const std::string& panel, std::any data) {
    mgr.ShowPanel(panel, [data = std::move(data)](BasePanel* shown) { shown->Init(data); });
}

void EventPanels::ShowMonopolySupplementPanel(CanvasMgr& mgr, std::vector<CommodityItem> list, int type,
                                              std::function<void()> call) {
    Show(mgr, "MonopolySupplementPanel", Supplement{std::move(list), type, std::move(call)});
}

}  // namespace game
