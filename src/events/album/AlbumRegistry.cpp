/*
 * Ties the album's panel classes to the name constants in AlbumEvent, and its card component to a
 * literal name, through the shared PanelRegistry. One call makes all the pairs and keeps no state
 * here.
 */
#include "events/album/AlbumRegistry.h"

#include "events/album/AlbumEvent.h"
#include "events/album/IllustratedCollectPanel.h"
#include "events/album/IllustratedGetWishPanel.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedItem.h"
#include "events/album/IllustratedLotteryPanel.h"
#include "events/album/IllustratedPanel.h"
#include "events/album/IllustratedPassPanel.h"
#include "events/album/IllustratedRewardPanel.h"
#include "events/album/IllustratedSeekPanel.h"
#include "events/album/IllustratedStartPanel.h"
#include "events/album/IllustratedStorePanel.h"
#include "events/album/IllustratedSurprisePanel.h"
#include "events/album/IllustratedTaskPanel.h"
#include "events/album/IllustratedThemePanel.h"
#include "events/album/IllustratedVideoPanel.h"
#include "events/album/IllustratedWishHelpPanel.h"
#include "events/album/IllustratedWishPanel.h"
#include "ui/PanelRegistry.h"

namespace game {

// Needs to run before anything asks the registry for one of these names. The template argument and
// the constant on a line belong together: swapping two constants still compiles, yet opens the
// wrong panel. A new album panel needs its include above and its own line here.
void AlbumRegistry::Register() {
    PanelRegistry::RegisterPanel<IllustratedPanel>(AlbumEvent::kPanel);
    PanelRegistry::RegisterPanel<IllustratedLotteryPanel>(AlbumEvent::kLotteryPanel);
    PanelRegistry::RegisterPanel<IllustratedInfoPanel>(AlbumEvent::kInfoPanel);
    PanelRegistry::RegisterPanel<IllustratedRewardPanel>(AlbumEvent::kRewardPanel);
    PanelRegistry::RegisterPanel<IllustratedCollectPanel>(AlbumEvent::kCollectPanel);
    PanelRegistry::RegisterPanel<IllustratedThemePanel>(AlbumEvent::kThemePanel);
    PanelRegistry::RegisterPanel<IllustratedStartPanel>(AlbumEvent::kStartPanel);
    PanelRegistry::RegisterPanel<IllustratedPassPanel>(AlbumEvent::kPassPanel);
    PanelRegistry::RegisterPanel<IllustratedStorePanel>(AlbumEvent::kStorePanel);
    PanelRegistry::RegisterPanel<IllustratedWishPanel>(AlbumEvent::kWishPanel);
    PanelRegistry::RegisterPanel<IllustratedGetWishPanel>(AlbumEvent::kGetWishPanel);
    PanelRegistry::RegisterPanel<IllustratedWishHelpPanel>(AlbumEvent::kWishHelpPanel);
    PanelRegistry::RegisterPanel<IllustratedSeekPanel>(AlbumEvent::kSeekPanel);
    PanelRegistry::RegisterPanel<IllustratedSurprisePanel>(AlbumEvent::kSurprisePanel);
    PanelRegistry::RegisterPanel<IllustratedVideoPanel>(AlbumEvent::kVideoPanel);
    PanelRegistry::RegisterPanel<IllustratedTaskPanel>(AlbumEvent::kTaskPanel);
    // A component rather than a panel, so it goes through RegisterComponent. The name is a plain
    // string with no constant behind it, so renaming the class leaves it unchanged and the
    // compiler will not notice a mismatch.
    PanelRegistry::RegisterComponent<IllustratedItem>("IllustratedItem");
}

}  // namespace game
