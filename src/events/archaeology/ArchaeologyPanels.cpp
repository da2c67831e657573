/*
 * Puts the event's side panels into the game in steps that Install hands to the stage. Register
 * ties panel and component names to their classes and adds the start row, the shovel pack and the
 * strip card; ConnectInterface and Connect then point the HUD's and the dig orders' hooks at the
 * task item. All of them file their entries under kActivity, so the id links the card, its time
 * and its count.
 */
#include "events/archaeology/ArchaeologyPanels.h"

#include "core/Activity.h"
#include "core/PlayerDataManager.h"
#include "core/RecordOf.h"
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
#include "events/pass_panels/PassFamily.h"
#include "hud/EventStage.h"
#include "hud/Interface.h"
#include "ui/CanvasMgr.h"
#include "ui/PanelRegistry.h"

namespace game {
namespace {

constexpr int kActivity = Id(Activity::Archaeology);

// The start row keeps this function's address and not a value, so the flag is read from the
// player's record at each call, not at registration.
bool ArchaeologyGuide() { return RecordOf(Player().ArchaeologyData).IsGuide; }

}  // namespace

void ArchaeologyPanels::Register() {
    PanelRegistry::RegisterPanel<ArchaeologyInfoPanel>("ArchaeologyInfoPanel");
    PanelRegistry::RegisterPanel<ArchaeologyWelfarePanel>(ArchaeologyOffers::kWelfarePanel);
    PanelRegistry::RegisterPanel<ArchaeologyProgressPanel>(ArchaeologyProgressPanel::kName);
    PanelRegistry::RegisterPanel<ArchaeologyRewardPanel>(ArchaeologyRewardPanel::kName);
    PanelRegistry::RegisterComponent<ArchaeologyTaskItem>(ArchaeologyTaskItem::kName);
    // The start panel is the pass events' one-mode start.
    PassFamily::Add(PassStartRow{"ArchaeologyStartPanel", kActivity, false, 576, 577, 901, 0, 233, 0, 0, 0, 0, nullptr,
                                 false, 191, StartFinger::OnButton, &CanvasMgr::ShowArchaeologyPanel, false,
                                 &ArchaeologyGuide});
    // The lambda below captures only this pointer and reads the row whenever a node is built, so
    // the row behind Pack() has to outlive the registration.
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
