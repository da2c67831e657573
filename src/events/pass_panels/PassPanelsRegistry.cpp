#include "events/pass_panels/PassPanelsRegistry.h"

#include "engine/ComponentRegistry.h"
#include "events/pass_panels/PassEvents.h"
#include "events/pass_panels/PassItem.h"
#include "events/pass_panels/PassPanel.h"
#include "events/pass_panels/PassPanelCopies.h"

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
}

}  // namespace game
