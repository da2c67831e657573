/*
 * Loads the Cake configuration at the first call and keeps that copy.
 */
#include "events/pass_boards/engine/CakeConfigs.h"

#include "core/ConfigAsset.h"

namespace game {

const CakeConfigs& CakeConfigs::Shipped() {
    static const CakeConfigs configs = LoadConfigAsset<CakeConfigs>(kAsset);
    return configs;
}

}  // namespace game
