/*
 * Loads the race rewards on first use and keeps them for the process.
 */
#include "events/racing/RacingConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const RacingConfigs& RacingConfigs::Shipped() {
    static const RacingConfigs configs = LoadConfigAsset<RacingConfigs>(kPath);
    return configs;
}

}  // namespace game
