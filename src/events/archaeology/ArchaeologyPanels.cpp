#include "events/archaeology/ArchaeologyPanels.h"

#include "core/Activity.h"
#include "engine/ComponentRegistry.h"
#include "events/archaeology/ArchaeologyInfoPanel.h"
#include "events/archaeology/ArchaeologyOffers.h"
#include "events/archaeology/ArchaeologyProgressPanel.h"
#include "events/archaeology/ArchaeologyRewardPanel.h"
#include "events/archaeology/ArchaeologyTaskItem.h"
#include "events/archaeology/ArchaeologyWelfarePanel.h"
#include "events/common/DigOrders.h"
#include "events/common/StripCardJoin.h"
#include "events/common/ToolPackPanel.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

constexpr int kActivity = Id(Activity::Archaeology);

}  // namespace

void ArchaeologyPanels::Register() {
    PanelRegistry::RegisterPanel<ArchaeologyInfoPanel>("ArchaeologyInfoPanel");
    PanelRegistry::RegisterPanel<ArchaeologyWelfarePanel>(ArchaeologyOffers::kWelfarePanel);
    PanelRegistry::RegisterPanel<ArchaeologyProgressPanel>(ArchaeologyProgressPanel::kName);
    PanelRegistry::RegisterPanel<ArchaeologyRewardPanel>(ArchaeologyRewardPanel::kName);
    PanelRegistry::RegisterComponent<ArchaeologyTaskItem>(ArchaeologyTaskItem::kName);
    const ToolPackRow* pack = &ArchaeologyOffers::Pack();
    engine::ComponentRegistry::Register(pack->name, [pack](engine::Node& node, const nlohmann::json&) {
        node.AddComponent<ToolPackPanel>(*pack);
    });
    StripCardJoin::Join<ArchaeologyTaskItem>(ArchaeologyTaskItem::kName, kActivity);
}

void ArchaeologyPanels::Install(EventStage& stage) {
    stage.AtInstall(&Register);
    stage.AtHud(&ConnectInterface);
    stage.AtScene(&Connect);
}

void ArchaeologyPanels::ConnectInterface(Interface& hud) {
    hud.seams().events.For(kActivity).taskItem = &ArchaeologyTaskItem::RefreshTime;
}

void ArchaeologyPanels::Connect(CanvasMgr&) { DigOrders::OnPaid(kActivity, &ArchaeologyTaskItem::RefreshCount); }

}  // namespace game
