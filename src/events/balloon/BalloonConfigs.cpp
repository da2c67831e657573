/*
 * Loads the balloon levels on the first call and returns that same object afterwards.
 */
#include "events/balloon/BalloonConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const BalloonConfigs& BalloonConfigs::Shipped() {
    static const BalloonConfigs configs = LoadConfigAsset<BalloonConfigs>(kPath);
    return configs;
}

}  // namespace game
