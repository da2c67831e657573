#include "events/pass_panels/PassPanelsRegistry.h"

#include <span>
#include <string_view>

#include "core/Activity.h"
#include "engine/ComponentRegistry.h"
#include "events/pass_panels/FishingRewardPanel.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassPanelCopies.h"
#include "events/pass_panels/PassRewardCopies.h"
#include "events/pass_panels/PassRewardPanel.h"
#include "events/pass_panels/PassStartCopies.h"
#include "events/pass_panels/PassStartPanel.h"
#include "events/pass_panels/PassWelfareCopies.h"
#include "events/pass_panels/PassWelfarePanel.h"
#include "events/pass_panels/PickPanel.h"
#include "events/pass_panels/PickPanelCopies.h"
#include "events/pass_panels/TreasuremapPackPanel.h"
#include "events/pass_panels/TreasuremapRewardPanel.h"

namespace game {
namespace {

// Panel class P over each copy of a table, registered under the copy's name with its event.
template <class P, class Copy>
void RegisterCopies(std::span<const Copy> copies) {
    for (const Copy& copy : copies) {
        const PassEvent* event = PassEvents::Find(copy.activity);
        if (!event) continue;
        engine::ComponentRegistry::Register(copy.name, [c = &copy, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<P>(*c, *event);
        });
    }
}

}  // namespace

void PassPanelsRegistry::Register() {
    for (const PassPanelCopy& copy : PassPanelCopy::All()) {
        const PassEvent* event = PassEvents::Find(copy.Activity);
        if (!event) continue;
        const PassPanelCopy* c = &copy;
        engine::ComponentRegistry::Register(PassPanel::NameOf(*event), [c, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<PassPanel>(*c, *event);
        });
        engine::ComponentRegistry::Register(event->Name + "PassItem", [c, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<PassItem>(*c, *event);
        });
    }
    for (const PickPanelCopy& copy : PickPanelCopy::All()) {
        const PassEvent* event = PassEvents::Find(copy.Activity);
        if (!event) continue;
        const PickPanelCopy* c = &copy;
        engine::ComponentRegistry::Register(PickPanel::NameOf(*event), [c, event](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<PickPanel>(*c, *event);
        });
    }
    if (const PassEvent* map = PassEvents::Find(Id(Activity::Treasuremap)))
        engine::ComponentRegistry::Register(TreasuremapPackPanel::kName, [map](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<TreasuremapPackPanel>(*map);
        });
    // The start, welfare and end panels: one class per template; Fishing and Treasuremap end
    // panels are classes of their own.
    RegisterCopies<PassStartPanel>(PassStartCopies::All());
    RegisterCopies<PassWelfarePanel>(PassWelfareCopies::All());
    const std::span<const RewardCopy> ends = PassRewardCopies::All();
    for (size_t i = 0; i < ends.size(); ++i) {
        const std::string_view name = ends[i].name;
        if (name == "FishingRewardPanel") RegisterCopies<FishingRewardPanel>(ends.subspan(i, 1));
        else if (name == "TreasuremapRewardPanel") RegisterCopies<TreasuremapRewardPanel>(ends.subspan(i, 1));
        else RegisterCopies<PassRewardPanel>(ends.subspan(i, 1));
    }
}

}  // namespace game
