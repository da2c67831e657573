/*
 * Keeps the house table in a function-local static that later calls share.
 */
#include "events/dress/DressConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const DressConfigs& DressConfigs::Shipped() {
    static const DressConfigs configs = LoadConfigAsset<DressConfigs>(kPath);
    return configs;
}

}  // namespace game
