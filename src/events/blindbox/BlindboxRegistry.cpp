/*
 * Ties four panel classes to string names in PanelRegistry; Register has to run before a panel is
 * looked up by one of those names.
 */
#include "events/blindbox/BlindboxRegistry.h"

#include "events/blindbox/BlindboxEvent.h"
#include "events/blindbox/BlindboxPanel.h"
#include "events/blindbox/BlindboxSidePanels.h"
#include "ui/PanelRegistry.h"

namespace game {

void BlindboxRegistry::Register() {
    PanelRegistry::RegisterPanel<BlindboxPanel>(BlindboxEvent::kPanel);
    PanelRegistry::RegisterPanel<BlindboxCheckPanel>("BlindboxCheckPanel");
    PanelRegistry::RegisterPanel<BlindboxRewardPanel>("BlindboxRewardPanel");
    PanelRegistry::RegisterPanel<BlindboxQuestionPanel>("BlindboxQuestionPanel");
}

}  // namespace game
