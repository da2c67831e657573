#include "events/album/AlbumRegistry.h"

#include "events/album/AlbumEvent.h"
#include "events/album/IllustratedCollectPanel.h"
#include "events/album/IllustratedInfoPanel.h"
#include "events/album/IllustratedItem.h"
#include "events/album/IllustratedLotteryPanel.h"
#include "events/album/IllustratedPanel.h"
#include "events/album/IllustratedRewardPanel.h"
#include "events/album/IllustratedThemePanel.h"
#include "ui/PanelRegistry.h"

namespace game {

void AlbumRegistry::Register() {
    PanelRegistry::RegisterPanel<IllustratedPanel>(AlbumEvent::kPanel);
    PanelRegistry::RegisterPanel<IllustratedLotteryPanel>(AlbumEvent::kLotteryPanel);
    PanelRegistry::RegisterPanel<IllustratedInfoPanel>(AlbumEvent::kInfoPanel);
    PanelRegistry::RegisterPanel<IllustratedRewardPanel>(AlbumEvent::kRewardPanel);
    PanelRegistry::RegisterPanel<IllustratedCollectPanel>(AlbumEvent::kCollectPanel);
    PanelRegistry::RegisterPanel<IllustratedThemePanel>(AlbumEvent::kThemePanel);
    PanelRegistry::RegisterComponent<IllustratedItem>("IllustratedItem");
}

}  // namespace game
