/*
 * Ties the names of the race's panels, and of its strip button, to their C++ classes in
 * PanelRegistry.
 */
#include "events/peak/PeakRegistry.h"

#include "events/peak/PeakPanel.h"
#include "events/peak/PeakRewardPanel.h"
#include "events/peak/PeakSmallPanels.h"
#include "events/peak/PeakStorePanel.h"
#include "events/peak/PeakStripBtn.h"
#include "ui/PanelRegistry.h"

namespace game {

void PeakRegistry::Register() {
    // The key is the same kName that CanvasMgr calls use, so a renamed panel stays consistent; the
    // button below has a literal instead.
    PanelRegistry::RegisterPanel<PeakPanel>(PeakPanel::kName);
    PanelRegistry::RegisterPanel<PeakStartPanel>(PeakStartPanel::kName);
    PanelRegistry::RegisterPanel<PeakNoticePanel>(PeakNoticePanel::kName);
    PanelRegistry::RegisterPanel<PeakStorePanel>(PeakStorePanel::kName);
    PanelRegistry::RegisterPanel<PeakRewardPanel>(PeakRewardPanel::kName);
    PanelRegistry::RegisterComponent<PeakStripBtn>("PeakStripBtn");
}

}  // namespace game
