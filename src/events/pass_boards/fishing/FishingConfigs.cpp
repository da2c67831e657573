/*
 * Loads the configuration on the first call and keeps it in a function-local static.
 */
#include "events/pass_boards/fishing/FishingConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const FishingConfigs& FishingConfigs::Shipped() {
    static const FishingConfigs configs = LoadConfigAsset<FishingConfigs>(kAsset);
    return configs;
}

}  // namespace game
