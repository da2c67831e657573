#include "events/pass_panels/PassPanelsRegistry.h"

#include "engine/ComponentRegistry.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassPanelCopies.h"
#include "events/pass_panels/PickPanel.h"
#include "events/pass_panels/PickPanelCopies.h"
#include "events/pass_panels/TreasuremapPackPanel.h"

namespace game {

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
    if (const PassEvent* map = PassEvents::Find(PassEvents::kTreasuremap))
        engine::ComponentRegistry::Register(TreasuremapPackPanel::kName, [map](engine::Node& node, const nlohmann::json&) {
            node.AddComponent<TreasuremapPackPanel>(*map);
        });
}

}  // namespace game
