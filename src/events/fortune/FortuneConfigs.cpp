/*
 * Loads the fortune settings on the first call and shares that one copy afterwards.
 */
#include "events/fortune/FortuneConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const FortuneConfigs& FortuneConfigs::Shipped() {
    static const FortuneConfigs configs = LoadConfigAsset<FortuneConfigs>(kPath);
    return configs;
}

}  // namespace game
